// The stand-in start of a game.
#include "flow/stand_in_start.hpp"

#include "board/effect_ctr.hpp"
#include "board/grid.hpp"
#include "board/in_game_script.hpp"
#include "board/score_ctr.hpp"
#include "flow/main_canvas.hpp"
#include "flow/main_obj_control.hpp"
#include "flow/main_state.hpp"
#include "pieces/next_viewer_control.hpp"

namespace tessera {

void StandInStart::Start() {
    // Both are static and outlive a scene, so a state left by an earlier game, such as GameOver,
    // is overwritten before anything is prepared.
    MainState::state = MainState::State::Ingame;
    MainState::typePlay = MainState::TypePlay::Normal;
    // The registry stores itself in Awake and its members default to null, so both must be set
    // before this runs.
    MainObjControl* board = MainObjControl::Instant();
    board->grid->Preload();
    board->nextViewerCtr->Preload();
    board->effectCtr->Preload();
    board->scoreCtr->Preload();
    InGameScript* display = MainCanvas::Main()->inGameScript;
    display->Preload();
    display->SetActive(true);
    board->nextViewerCtr->Reset();
    display->Reset();
    // Started last, so that even a zero delay deals after both resets.
    StartCoroutine(DealFirstSet());
}

Routine StandInStart::DealFirstSet() {
    co_await WaitForSeconds(firstDealDelay);
    // Looked up after the wait, so no pointer is held across it.
    MainObjControl::Instant()->nextViewerCtr->GetNewPattems();
}

}  // namespace tessera
