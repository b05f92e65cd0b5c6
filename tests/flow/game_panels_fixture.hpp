// The shipped scene built in memory and stepped frame by frame, for the game-over and pause
// panels; every new game the panels start after the first is counted.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "board/grid.hpp"
#include "board/in_game_script.hpp"
#include "flow/lost_script.hpp"
#include "flow/pause_script.hpp"
#include "game/main_canvas.hpp"
#include "game/main_obj_control.hpp"
#include "game/main_state.hpp"
#include "game/screen_panel.hpp"
#include "platform/audio/mixer.hpp"
#include "platform/core/state_dump.hpp"
#include "platform/engine.hpp"
#include "scene/game_scene.hpp"

namespace tessera::testing {

class GamePanelsTest : public ::testing::Test {
protected:
    /// The scene's game panels, with every reset counted as a new game.
    class CountedPanels : public ScreenPanel {
    public:
        explicit CountedPanels(GamePanelsTest& test) : test_(test) {}
        void Preload() override { panels->Preload(); }
        void Reset() override {
            ++test_.newGames;
            panels->Reset();
        }
        ScreenPanel* panels = nullptr;

    private:
        GamePanelsTest& test_;
    };

    void SetUp() override {
        Time::Reset();
        Input::Reset();
        Mixer::disabled = true;
        PlayerPrefs::Open("");
        // A returning player: the first start's tutorial is behind them.
        PlayerPrefs::SetInt("timeplay", 1);
        StateDump::Clear();
        Screen::width = 540;
        Screen::height = 1080;
        scene = std::make_unique<Scene>();
        BuildGameScene(*scene);
        RegisterDumpFields();
        canvas = MainCanvas::Main();
        lost = canvas->lostScript;
        pause = canvas->pauseScript;
        counted.panels = canvas->gamePanels;
        canvas->gamePanels = &counted;
        Step();
        newGames = 0;
    }
    void TearDown() override { StateDump::Clear(); }
    void Step(double seconds = 1.0 / 60.0) {
        Time::Advance(seconds);
        scene->RunUpdates();
        scene->routines.StepFrame();
        scene->routines.StepEndOfFrame();
        Input::EndFrame();
    }
    /// Steps whole frames for `seconds` of time.
    void Run(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) Step();
    }
    /// The game ended with `score` points against a stored best of `best`.
    void EndGame(int score, int best, bool isOverBest, bool isGray = true) {
        InGameScript* display = canvas->inGameScript;
        display->scoreInt = score;
        MainObjControl::Instant()->grid->game->score = score;
        display->bestInt = best;
        display->isOverBest = isOverBest;
        lost->GameOver(isGray);
    }

    std::unique_ptr<Scene> scene;
    MainCanvas* canvas = nullptr;
    LostScript* lost = nullptr;
    PauseScript* pause = nullptr;
    int newGames = 0;
    CountedPanels counted{*this};
};

}  // namespace tessera::testing
