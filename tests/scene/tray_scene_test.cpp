// Self-play in the shipped scene: off unless the launch switches it on, and then it runs the game
// at the launch's time scale in place of its scene value.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "game/main_obj_control.hpp"
#include "pieces/auto_play.hpp"
#include "pieces/plane_view.hpp"
#include "platform/audio/mixer.hpp"
#include "platform/core/state_dump.hpp"
#include "platform/engine_fixture.hpp"
#include "scene/game_scene.hpp"
#include "scene/scene_values.hpp"
#include "scene/tray_scene.hpp"

namespace tessera {
namespace {

// Launches self-play on a built scene, runs frames, and reads the result from the plane view's
// isAuto flag and the global time scale. TearDown sets Time::timeScale back to 1 because it is
// static and would carry over into later tests.
class SelfPlayScene : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Mixer::disabled = true;
        PlayerPrefs::Open("");
        StateDump::Clear();
        BuildGameScene(scene);
    }
    void TearDown() override {
        Time::timeScale = 1;
        StateDump::Clear();
    }
};

TEST_F(SelfPlayScene, StaysOffWithoutTheLaunchSwitch) {
    // The scene value must itself be off, or the test would not show what the launch switch does.
    ASSERT_FALSE(scene::Values().tray.autoPlay.enabled);
    // The 4.0 must be ignored while the switch is false, so the scale is still 1 after three
    // frames.
    const AutoPlay* selfPlay = scene::LaunchSelfPlay(scene, false, 4.0f);
    Steps(3);
    EXPECT_FALSE(selfPlay->gameObject->activeInHierarchy());
    EXPECT_FALSE(MainObjControl::Instant()->planeViewCrt->isAuto);
    EXPECT_FLOAT_EQ(Time::timeScale, 1);
}

TEST_F(SelfPlayScene, TheLaunchTimeScaleTakesThePlaceOfTheSceneValue) {
    struct Case {
        std::optional<float> launch;
        float applied;
    };
    for (const Case& tc : {Case{std::nullopt, scene::Values().tray.autoPlay.timeScale}, Case{7.0f, 7.0f}}) {
        // A scene for each case keeps the flag set by the first launch from satisfying the check
        // on the second.
        Scene fresh;
        BuildGameScene(fresh);
        scene::LaunchSelfPlay(fresh, true, tc.launch);
        // Starting from 3 shows that the update writes the scale: with a launch value of 7 it must
        // go from 3 to 7 within one frame.
        Time::timeScale = 3;
        Time::Advance(1.0 / 60.0);
        fresh.RunUpdates();
        EXPECT_FLOAT_EQ(Time::timeScale, tc.applied);
        EXPECT_TRUE(MainObjControl::Instant()->planeViewCrt->isAuto);
    }
}

}  // namespace
}  // namespace tessera
