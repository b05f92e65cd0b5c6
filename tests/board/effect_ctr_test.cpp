// Particle bursts: made when the pool is empty, reused with the new colour's material and
// gradients, placed before they play, and every fifth one falling on the other floor layer.
#include <gtest/gtest.h>

#include "board_fixture.hpp"

namespace tessera::testing {
namespace {

using EffectCtrTest = BoardTest;

TEST_F(EffectCtrTest, TheFirstBurstIsMadeAndLaterOnesReuseItInTheirOwnColour) {
    ASSERT_TRUE(effects->listParticlesDisable.empty());
    effects->Effect({3, 4}, 2);
    ASSERT_TRUE(effects->listParticlesDisable.empty());
    const int made = effects->transform()->childCount();
    EXPECT_EQ(made, 1);
    Steps(35);  // past the 0.5 s it stays out
    ASSERT_EQ(effects->listParticlesDisable.size(), 1u);
    const EffectCtr::ParticleGroup idle = effects->listParticlesDisable.back();
    EXPECT_FALSE(idle.mainObj->activeSelf());

    effects->Effect({6, 1}, 5);
    EXPECT_EQ(effects->transform()->childCount(), made);
    EXPECT_TRUE(idle.mainObj->activeSelf());
    EXPECT_EQ(idle.particleGemRender->sharedMaterial, effects->listGemmaterial[5]);
    EXPECT_EQ(idle.particleLight->colorOverLifetime.Evaluate(0.5f), effects->listLightColor[5].Evaluate(0.5f));
    EXPECT_EQ(idle.particleRing->colorOverLifetime.Evaluate(0.5f), effects->listRingColor[5].Evaluate(0.5f));
    // The particles start where the block vanished, not where the burst was last.
    ASSERT_GT(idle.particleGem->particleCount(), 0);
    for (const auto& p : idle.particleGem->particles()) EXPECT_EQ(p.position, Vector3(6, 1, 0));
}

TEST_F(EffectCtrTest, EveryFifthBurstFromTheFirstFallsOnLayerEight) {
    const unsigned expected[] = {256, 512, 512, 512, 512, 256, 512};
    for (unsigned mask : expected) {
        effects->Effect({0, 0}, 0);
        EXPECT_EQ(effects->transform()
                      ->GetChild(effects->transform()->childCount() - 1)
                      ->gameObject->GetComponent<ParticleSystem>()
                      ->collidesWith,
                  mask)
            << "burst " << effects->count;
    }
}

TEST_F(EffectCtrTest, PreloadMakesIdleBurstsAhead) {
    effects->preload = 3;
    effects->Preload();
    EXPECT_EQ(effects->listParticlesDisable.size(), 3u);
    for (const auto& burst : effects->listParticlesDisable) EXPECT_FALSE(burst.mainObj->activeSelf());
    effects->Effect({1, 1}, 1);
    EXPECT_EQ(effects->transform()->childCount(), 3);
}

}  // namespace
}  // namespace tessera::testing
