// The shipped scene's word that it is still, checked against its pixels: whenever the scene says
// the next frame has nothing to do (as a window then draws nothing and sleeps), that frame, drawn
// anyway, must show what the last one showed. A scripted session goes through the tutorial or a
// returning player's game, moves, the pause panel, a game over and the leaderboard.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/sparse_move.hpp"
#include "game/deal_seeds.hpp"
#include "leaderboard/server_config.hpp"
#include "platform/ads/ads.hpp"
#include "platform/audio/mixer.hpp"
#include "platform/core/collider.hpp"
#include "platform/core/display.hpp"
#include "platform/core/state_dump.hpp"
#include "platform/core/system_ui.hpp"
#include "platform/engine.hpp"
#include "platform/headless/script_runner.hpp"
#include "platform/net/http_client.hpp"
#include "platform/render/offscreen.hpp"
#include "scene/game_scene.hpp"

namespace tessera {
namespace {

// A quarter of the phone's pixels: enough to show every part, quick to compare.
constexpr int kWidth = 270, kHeight = 540;

class StillFrames : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Input::Reset();
        Mixer::disabled = true;
        Random::InitState(7);
        DealSeeds::Init(7);
        // Nothing listens there: the leaderboard's requests fail at once.
        ServerConfig::baseAddress = "https://127.0.0.1:9";
        StateDump::Clear();
    }
    void TearDown() override {
        StateDump::Clear();
        Screen::width = 540;
        Screen::height = 1080;
    }

    void Start(const std::string& prefs) {
        PlayerPrefs::Open("");
        if (!prefs.empty()) PlayerPrefs::SetInt(prefs, 1);
        std::string error;
        display_ = CreateDisplay({.width = kWidth, .height = kHeight, .headless = true, .render = false}, error);
        ASSERT_TRUE(display_) << error;
        frame_ = std::make_unique<OffscreenFrame>(kWidth, kHeight);
        ASSERT_TRUE(frame_->ok());
        scene_ = std::make_unique<Scene>();
        BuildGameScene(*scene_);
        RegisterDumpFields();
        runner_ = std::make_unique<ScriptRunner>(
            *scene_, *display_, [this] { Frame(); }, out_);
    }

    // The player's hand this frame, as a window's events would bring it (and mark the scene).
    bool InputThisFrame() {
        const bool moved = !(Input::mousePosition == lastPointer_);
        lastPointer_ = Input::mousePosition;
        return Input::GetMouseButton(0) || Input::GetMouseButtonDown(0) || Input::GetMouseButtonUp(0) ||
               Input::PointerLost() || Input::backKeyDown || moved || !Input::inputString.empty() ||
               Input::editKey != EditKey::None;
    }

    // The game's frame, drawn every time, and held against what a window would have done: a
    // frame it would have slept through must not have anything to do, and one it would not have
    // drawn (unmarked, and past the two it draws after a change) must show the picture before it.
    void Frame() {
        Time::Advance(1.0 / 60.0);
        const bool input = InputThisFrame();
        if (input) scene_->MarkChanged();
        ads::AdNetwork::Poll();
        net::HttpClient::Poll();
        if (Input::GetMouseButtonDown(0) && ads::AdNetwork::ConsumeTap()) Input::SwallowPress();
        pointer_.Dispatch(*scene_);
        scene_->RunUpdates();
        scene_->routines.StepFrame();
        const bool changed = scene_->changed();
        const bool slept = !input && Time::PreciseRealtime() + 1e-6 < stillUntil_;
        const bool drawn = changed || settle_ > 0;
        settle_ = changed ? 2 : std::max(0, settle_ - 1);
        frame_->Draw(*scene_);
        scene_->ClearChanged();
        Bitmap picture = frame_->Read();
        if (slept) {
            ++checked_;
            EXPECT_FALSE(changed) << Where() << " had work in a frame the window sleeps through";
        }
        if ((slept || !drawn) && !input && picture.pixels != last_.pixels) {
            ++stale_;
            ADD_FAILURE() << Where() << " changed the picture in a frame the window does not draw";
        }
        scene_->routines.StepEndOfFrame();
        Input::EndFrame();
        const bool waiting = settle_ > 0 || ads::AdNetwork::HasPendingEvents() || net::HttpClient::Pending() > 0 ||
                             !SystemUi::CurrentNotice().empty();
        stillUntil_ = waiting ? 0 : Time::PreciseRealtime() + scene_->IdleSeconds();
        last_ = std::move(picture);
    }

    std::string Where() const { return "frame " + std::to_string(Time::frameCount) + " (" + step_ + ")"; }

    void Run(const std::string& line) {
        step_ = line;
        const ScriptRunner::Result r = runner_->Execute(line);
        ASSERT_TRUE(r.ok) << line << ": " << r.error;
    }

    Json Dump() {
        out_.str("");
        Run("dump");
        return Json::parse(out_.str());
    }

    // Plays sparse moves, so that the board fills with holes and the game ends.
    void PlayToGameOver() {
        Json state = Dump();
        for (int moves = 0; moves < 150 && state["state"] == "Ingame"; ++moves) {
            const std::string move = tessera::testing::SparseMove(state);
            ASSERT_FALSE(move.empty());
            Run(move);
            Run("wait 0.6");
            state = Dump();
        }
        for (int i = 0; i < 40 && state["state"] != "GameOver"; ++i) {
            Run("wait 0.25");
            state = Dump();
        }
        ASSERT_EQ(state["state"], "GameOver");
    }

    std::unique_ptr<Display> display_;
    std::unique_ptr<OffscreenFrame> frame_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<ScriptRunner> runner_;
    PointerDispatch pointer_;
    std::ostringstream out_;
    Vector2 lastPointer_;
    Bitmap last_;
    double stillUntil_ = 0;  ///< real time until which a window would sleep
    int settle_ = 0;
    std::string step_;
    int checked_ = 0;  ///< frames a window would have slept through
    int stale_ = 0;
};

TEST_F(StillFrames, AFirstGameWithItsTutorialIsNeverStaleWhereItSaysItIsStill) {
    Start("");
    for (const char* line : {"wait 2", "drag 1 3 2", "wait 2", "drag 1 5 2", "wait 2", "click pause", "wait 1", "back",
                             "wait 1", "drag 1 3 3", "wait 3"})
        Run(line);
    EXPECT_GT(checked_, 60) << "the scene was seldom still";
    EXPECT_EQ(stale_, 0);
}

TEST_F(StillFrames, AReturningPlayersSessionIsNeverStaleWhereItSaysItIsStill) {
    Start("timeplay");
    Run("wait 2");
    Run("click pause");
    Run("wait 1.5");
    Run("click pause");
    Run("wait 1.5");
    PlayToGameOver();
    Run("wait 3");
    Run("click leaderboard");
    Run("wait 4");
    Run("click closeLeaderboard");
    Run("wait 2");
    Run("click tryAgain");
    Run("wait 3");
    EXPECT_GT(checked_, 100) << "the scene was seldom still";
    EXPECT_EQ(stale_, 0);
}

}  // namespace
}  // namespace tessera
