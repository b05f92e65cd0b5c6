// Floating score texts: the pool of two that grows on demand, the delayed appearance at the
// cleared place in the piece's colour, and the fade back into the pool.
#include <gtest/gtest.h>

#include "board_fixture.hpp"

namespace tessera::testing {
namespace {

using ScoreCtrTest = BoardTest;

int ActiveTexts(const ScoreCtr& ctr) {
    int n = 0;
    for (Transform* child : ctr.transform()->children()) n += child->gameObject->activeSelf();
    return n;
}

TEST_F(ScoreCtrTest, PreloadLeavesTwoIdleTexts) {
    ASSERT_EQ(scoreCtr->listText.size(), 2u);
    EXPECT_EQ(scoreCtr->transform()->childCount(), 2);
    EXPECT_EQ(ActiveTexts(*scoreCtr), 0);
}

TEST_F(ScoreCtrTest, ThreeClearsInQuickSuccessionGrowThePoolToThree) {
    for (int i = 0; i < 3; ++i) {
        scoreCtr->ShowText({1.0f * static_cast<float>(i), 2}, 10, 1, 0);
        Step();
    }
    Steps(10);
    EXPECT_EQ(ActiveTexts(*scoreCtr), 3);
    EXPECT_TRUE(scoreCtr->listText.empty());
    Steps(60);
    EXPECT_EQ(scoreCtr->listText.size(), 3u);
    EXPECT_EQ(ActiveTexts(*scoreCtr), 0);
    EXPECT_EQ(scoreCtr->transform()->childCount(), 3);
}

TEST_F(ScoreCtrTest, ATextAppearsAfterTheDelayInItsColourAndFadesInPlace) {
    Step();
    scoreCtr->ShowText({4.25f, 2.5f}, 30, 2, 3);
    Steps(5);  // under the 0.1 s delay
    EXPECT_EQ(ActiveTexts(*scoreCtr), 0);
    Steps(2);
    ASSERT_EQ(ActiveTexts(*scoreCtr), 1);
    GameObject* text = nullptr;
    for (Transform* child : scoreCtr->transform()->children())
        if (child->gameObject->activeSelf()) text = child->gameObject;
    auto* mesh = text->transform->GetChild(0)->gameObject->GetComponent<TextMesh>();
    EXPECT_EQ(mesh->text, "30");
    EXPECT_EQ(text->transform->position(), Vector3(4.25f, 2.5f, 0));
    const Color colour = scoreCtr->colorMat[3];
    EXPECT_NEAR(mesh->material()->GetColor("_Color").a, 1, 0.1f);
    EXPECT_EQ(mesh->material()->GetColor("_Color").WithAlpha(1), colour);
    Steps(15);  // about halfway through the 0.5 s fade
    const float half = mesh->material()->GetColor("_Color").a;
    EXPECT_GT(half, 0.3f);
    EXPECT_LT(half, 0.7f);
    EXPECT_EQ(text->transform->position(), Vector3(4.25f, 2.5f, 0));
    Steps(20);
    EXPECT_FALSE(text->activeSelf());
    EXPECT_EQ(scoreCtr->listText.size(), 2u);
}

}  // namespace
}  // namespace tessera::testing
