// The start-up sequence's steps and the start of each new game.
#include "flow/game_start.hpp"

#include "board/effect_ctr.hpp"
#include "board/grid.hpp"
#include "board/in_game_script.hpp"
#include "board/score_ctr.hpp"
#include "board/settings.hpp"
#include "flow/ads_crt.hpp"
#include "flow/fader_control.hpp"
#include "flow/screen_ctr.hpp"
#include "flow/tutorial.hpp"
#include "game/main_canvas.hpp"
#include "game/main_obj_control.hpp"
#include "game/main_state.hpp"
#include "pieces/next_viewer_control.hpp"
#include "pieces/plane_view.hpp"

namespace tessera {

GameStart& GameStart::Shared() {
    // Built on the first call and shared from then on, which is harmless because it has no state.
    static GameStart shared;
    return shared;
}

void GameStart::FitToScreen(MainObjControl& registry) {
    ScreenCtr* screenCtr = registry.screenCtr;
    // The board's row and column counts are handed over before the two fitting calls, so those
    // work with this grid's size.
    screenCtr->myR = registry.grid->numberRow;
    screenCtr->myC = registry.grid->numberCol;
    screenCtr->FixMultiScreen();
    screenCtr->ScaleToFitBg();
}

void GameStart::PreloadBoardSide(MainObjControl& registry) {
    registry.grid->Preload();
    registry.nextViewerCtr->Preload();
    registry.effectCtr->Preload();
    // The tutorial is the one optional part here; the other four have to be registered before this
    // runs.
    if (registry.tutorial) registry.tutorial->Preload();
    registry.scoreCtr->Preload();
}

void GameStart::Preload(MainCanvas& canvas) {
    MainState::SetState(MainState::State::Ingame);
    // Settles the play type, which has to be known before the check below decides whether to show
    // the tutorial.
    canvas.CheckPreloadTutorial();
    MainObjControl::Instant()->Preload();
    // Relies on a registered tutorial whenever the play type is Tutorial.
    if (MainState::typePlay == MainState::TypePlay::Tutorial) MainObjControl::Instant()->tutorial->Show();
    canvas.inGameScript->Preload();
    if (canvas.gamePanels) canvas.gamePanels->Preload();
    if (canvas.leaderboardPanel) canvas.leaderboardPanel->Preload();
}

void GameStart::CheckPreloadTutorial(MainCanvas& canvas) {
    // The tutorial needs both a stored play count of 0 and a canvas that offers it; a count of 3
    // gives Normal whatever the canvas says.
    if (Settings::GetTimePlay() != 0 || !canvas.offerTutorial) {
        MainState::typePlay = MainState::TypePlay::Normal;
        return;
    }
    MainState::typePlay = MainState::TypePlay::Tutorial;
}

// Brings the tray, the in-game view, the panels and the fader back to their starting state, then
// shows a new banner. The state is set only for later games, since at start-up Preload has already
// set it.
void GameStart::Reset(MainCanvas& canvas, bool isIngame) {
    if (isIngame) {
        MainState::SetState(MainState::State::Ingame);
        // A restart while the tutorial's last board was still to open: it must not land on the new game.
        if (Tutorial* tutorial = MainObjControl::Instant()->tutorial) tutorial->Abandon();
    } else {
        canvas.inGameScript->SetActive(true);
    }
    MainObjControl::Instant()->nextViewerCtr->Reset();
    // A streak of clearing drops is one game's: the next game's first clear starts it again.
    if (PlaneView* drag = MainObjControl::Instant()->planeViewCrt) drag->Reset();
    canvas.inGameScript->Reset();
    if (canvas.gamePanels) canvas.gamePanels->Reset();
    canvas.faderScript->Reset();
    if (canvas.leaderboardPanel) canvas.leaderboardPanel->Reset();
    canvas.EffectGrid();
    // Needs AdsCrt's Awake to have run, as the instance is null until then.
    AdsCrt::Instance()->ShowBanner();
}

// Starts an empty game first and then tries the save over it. The save is read only when the
// continue setting is not 0, and true is returned only if that load succeeds; otherwise the new
// game stands.
bool GameStart::NewGameFromSave() {
    Grid* grid = MainObjControl::Instant()->grid;
    grid->NewGame();
    return Settings::GetContinue() != 0 && grid->LoadDataSave();
}

void GameStart::DealFirstSet() { MainObjControl::Instant()->nextViewerCtr->GetNewPattems(); }

}  // namespace tessera
