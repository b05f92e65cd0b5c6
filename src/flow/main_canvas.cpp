// The start-up sequence and the start of each new game.
#include "game/main_canvas.hpp"

#include <chrono>
#include <cmath>
#include <utility>

#include "board/grid.hpp"
#include "board/in_game_script.hpp"
#include "board/settings.hpp"
#include "flow/ads_crt.hpp"
#include "flow/fader_control.hpp"
#include "flow/tutorial.hpp"
#include "game/main_obj_control.hpp"
#include "game/main_state.hpp"
#include "pieces/next_viewer_control.hpp"
#include "pieces/plane_view.hpp"

namespace tessera {

void MainCanvas::Start() {
    if (!startOnSceneStart) return;
    Preload();
    Reset(false);
}

void MainCanvas::Preload() {
    MainState::SetState(MainState::State::Ingame);
    CheckPreloadTutorial();
    MainObjControl::Instant()->Preload();
    if (MainState::typePlay == MainState::TypePlay::Tutorial) MainObjControl::Instant()->tutorial->Show();
    inGameScript->Preload();
    if (gamePanels) gamePanels->Preload();
    if (leaderboardPanel) leaderboardPanel->Preload();
    preloaded_ = true;
}

LeaderBoard* MainCanvas::Leaderboard() {
    if (lb || !buildLeaderboard) return lb;
    const auto started = std::chrono::steady_clock::now();
    // Taken out first: a builder that asked for the screen again would build it twice.
    std::exchange(buildLeaderboard, nullptr)();
    if (preloaded_ && leaderboardPanel) {
        leaderboardPanel->Preload();
        leaderboardPanel->Reset();
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    Log::Info("leaderboard screen built in ", std::lround(ms * 10) / 10.0, " ms");
    return lb;
}

void MainCanvas::CheckPreloadTutorial() {
    if (Settings::GetTimePlay() != 0 || !offerTutorial) {
        MainState::typePlay = MainState::TypePlay::Normal;
        return;
    }
    MainState::typePlay = MainState::TypePlay::Tutorial;
}

void MainCanvas::Reset(bool isIngame) {
    if (isIngame) {
        MainState::SetState(MainState::State::Ingame);
        // A restart while the tutorial's last board was still to open: it must not land on the new game.
        if (Tutorial* tutorial = MainObjControl::Instant()->tutorial) tutorial->Abandon();
    } else {
        inGameScript->SetActive(true);
    }
    MainObjControl::Instant()->nextViewerCtr->Reset();
    // A streak of clearing drops is one game's: the next game's first clear starts it again.
    if (PlaneView* drag = MainObjControl::Instant()->planeViewCrt) drag->Reset();
    inGameScript->Reset();
    if (gamePanels) gamePanels->Reset();
    faderScript->Reset();
    if (leaderboardPanel) leaderboardPanel->Reset();
    EffectGrid();
    AdsCrt::Instance()->ShowBanner();
}

void MainCanvas::EffectGrid() {
    // In the tutorial its own board is laid out and dealt already.
    if (MainState::typePlay == MainState::TypePlay::Tutorial) return;
    MainObjControl::Instant()->grid->NewGame();
    // A saved game that could not be read has been dropped; the player gets a fresh deal instead.
    if (Settings::GetContinue() != 0 && MainObjControl::Instant()->grid->LoadDataSave()) return;
    // A restart within the delay must not let the abandoned game's deal land on top of this one's.
    StopCoroutine(pendingDeal);
    pendingDeal = StartCoroutine(loadPattemDelay());
}

Routine MainCanvas::loadPattemDelay() {
    co_await WaitForSeconds(dealDelay);
    MainObjControl::Instant()->nextViewerCtr->GetNewPattems();
}

}  // namespace tessera
