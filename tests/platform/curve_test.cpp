// Curves and gradients as tweens and particles read them.
#include <gtest/gtest.h>

#include "platform/core/curve.hpp"

namespace engine {
namespace {

// Evaluates curves and gradients at points whose values can be worked out by hand, including
// points outside the keys, where the nearest key's value holds.
TEST(AnimationCurve, HermiteMatchesKeysAndTangents) {
    AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(linear.Evaluate(1), 2);
    EXPECT_FLOAT_EQ(linear.Evaluate(-1), 0);  // held outside the keys
    EXPECT_FLOAT_EQ(linear.Evaluate(3), 4);
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);  // flat start
    // The 4 is the slope leaving the first key. At 0.6 it adds 4 * 0.096 = 0.384 to the 0.648 that
    // the key values give, 1.032 in all.
    AnimationCurve overshoot{{0, 0, 0, 4}, {1, 1, 0, 0}};
    EXPECT_GT(overshoot.Evaluate(0.6f), 1.0f);
    EXPECT_FLOAT_EQ(AnimationCurve{}.Evaluate(0.3f), 0);
}

TEST(Gradient, BlendsColourAndAlphaKeysSeparately) {
    Gradient g;
    g.SetKeys({{Color(1, 0, 0), 0}, {Color(0, 0, 1), 1}}, {{1, 0}, {0, 0.5f}});
    // A quarter of the way from red to blue, but halfway from alpha 1 at 0 to alpha 0 at 0.5.
    const Color mid = g.Evaluate(0.25f);
    EXPECT_FLOAT_EQ(mid.r, 0.75f);
    EXPECT_FLOAT_EQ(mid.b, 0.25f);
    EXPECT_FLOAT_EQ(mid.a, 0.5f);
    EXPECT_FLOAT_EQ(g.Evaluate(0.9f).a, 0);
}

}  // namespace
}  // namespace engine
