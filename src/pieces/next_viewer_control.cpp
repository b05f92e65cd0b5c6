// Dealing, the fit states, the end-of-game test and the hint decision.
#include "pieces/next_viewer_control.hpp"

#include "board/color_control.hpp"
#include "board/grid.hpp"
#include "game/main_obj_control.hpp"
#include "pieces/pattem_creater.hpp"
#include "pieces/show_help_ctr.hpp"

namespace tessera {
// Carries the game value's tray over to the three slots: a dealt piece is built as blocks by the
// factory, handed to its slot and then marked playable or dimmed. After a move the drop code
// empties the slot and calls UpdatePattems, which shows the next set or tests for the end of the
// game. The slots' states say what is on show, the game value decides what is dealt and what fits,
// and count records which set the slots show.
std::vector<CubeUnit*>& NextViewerControl::WorkingList(int k) {
    return k == 0 ? listUnit0 : k == 1 ? listUnit1 : listUnit2;
}

void NextViewerControl::Preload() {
    listUnit0 = {};
    listUnit1 = {};
    listUnit2 = {};
}

void NextViewerControl::Reset() { count = 0; }

// Needs a piece in tray place k. The slot's state is left as it was, so the caller sets it
// afterwards.
void NextViewerControl::ShowPiece(int k) {
    const rules::Piece& piece = MainObjControl::Instant()->grid->game->tray[static_cast<size_t>(k)];
    NextViewer* slot = listView[static_cast<size_t>(k)];
    const auto type = static_cast<Types>(piece.kind);
    PattemCreater* creater = MainObjControl::Instant()->pattemCreater;
    const SpriteData colour = MainObjControl::Instant()->colorControl->GetSpriteData(piece.colour);
    WorkingList(k) = creater->CreateInColour(type, slot->Position(), slot->scale, colour);
    slot->SetPattem(WorkingList(k), type, piece.turns);
    // SetPattem took its own copy of the list and the slot owns the blocks now; pointers kept here
    // would go stale once the slot returns them to the pool.
    WorkingList(k) = {};
}

void NextViewerControl::GetNewPattems() {
    MainObjControl::Instant()->grid->game->DealSet();
    ShowDealtSet();
}

void NextViewerControl::ShowDealtSet() {
    const rules::Game& game = *MainObjControl::Instant()->grid->game;
    count = game.count;
    const rules::Tray& dealt = game.tray;
    type0 = static_cast<Types>(dealt[0].kind);
    type1 = static_cast<Types>(dealt[1].kind);
    type2 = static_cast<Types>(dealt[2].kind);
    for (int k = 0; k < 3; ++k) ShowPiece(k);
    // CheckImpossible switches between Show and Hide, so slots left at Null by the last moves need
    // Show before the fit test.
    for (NextViewer* slot : listView) slot->state = NextViewer::State::Show;
    CheckImpossiblePattem();
}

void NextViewerControl::ShowRestoredTray() {
    const rules::Game& game = *MainObjControl::Instant()->grid->game;
    for (int k = 0; k < 3; ++k) {
        if (game.tray[static_cast<size_t>(k)].Empty()) continue;
        ShowPiece(k);
        NextViewer* slot = listView[static_cast<size_t>(k)];
        slot->state = NextViewer::State::Show;
        slot->FixCenterPos();
        slot->CheckImpossible();
    }
    // Set before UpdatePattems runs, so a tray restored empty finds equal counts there and has a
    // new set dealt.
    count = game.count;
    Log::Info(count);
    CheckImpossiblePattem();
    CheckHelp();
    // As after a move: a tray restored empty is dealt at once, one whose pieces all fit nowhere
    // ends the game, so the player is never left without a move.
    UpdatePattems();
}

// Equal counts mean the game has not dealt since the slots were filled. With count 3 here and 4 in
// the game, the fourth set is waiting and is only shown; dealing again would skip it.
void NextViewerControl::UpdatePattems() {
    if (!IsEmptyAll()) {
        CheckGameOver();
        return;
    }
    // The move that emptied the tray has had the game deal the next set already.
    if (MainObjControl::Instant()->grid->game->count != count) ShowDealtSet();
    else GetNewPattems();
}

void NextViewerControl::CheckUpdateNewPattem() {
    UpdatePattems();
    CheckImpossiblePattem();
}

void NextViewerControl::CheckImpossiblePattem() {
    for (NextViewer* slot : listView) slot->CheckImpossible();
}

void NextViewerControl::CheckGameOver() {
    if (IsGameOver()) MainObjControl::Flow().GameOver();
}

bool NextViewerControl::IsGameOver() const { return MainObjControl::Instant()->grid->game->NoPieceFits(); }

// Reads the slots, not the game's tray, so a dropped piece's slot must be at Null before
// UpdatePattems is called.
bool NextViewerControl::IsEmptyAll() const {
    for (const NextViewer* slot : listView)
        if (slot->state != NextViewer::State::Null) return false;
    return true;
}

bool NextViewerControl::InvalidAllPattem() const { return IsGameOver(); }

int NextViewerControl::NumberPattemO2(Types t0, Types t1, Types t2) {
    return (t0 == Types::O2) + (t1 == Types::O2) + (t2 == Types::O2);
}

void NextViewerControl::CheckHelp() {
    ShowHelpCtr* help = MainObjControl::Instant()->helpCtr;
    for (size_t k = 0; k < listView.size(); ++k) {
        NextViewer* slot = listView[k];
        if (slot->state != NextViewer::State::Show || slot->ValidMoreThanOne()) continue;
        for (size_t other = 0; other < listView.size(); ++other) {
            const NextViewer::State s = listView[other]->state;
            if (other != k && s != NextViewer::State::Hide && s != NextViewer::State::Null) return;
        }
        // A slot at Show has a place and this one has no more than one, so the first fit that
        // PosValid finds is the only one.
        help->ShowHelp(slot->listBlock, slot->PosValid());
        return;
    }
    help->HideAllBlock();
}

void NextViewerControl::SetAllBlock() {
    for (NextViewer* slot : listView) slot->SetAllBlock();
    for (NextViewer* slot : listView) slot->state = NextViewer::State::Null;
    // As the board's clearing empties the game's board: the tray shown is the game's.
    if (Grid* grid = MainObjControl::Instant()->grid; grid && grid->game) grid->game->tray = {};
}

void NextViewerControl::SetAllBlockFromList(const std::vector<CubeUnit*>& list) {
    PattemCreater* creater = MainObjControl::Instant()->pattemCreater;
    for (CubeUnit* cube : list) creater->SetCube(cube);
}

void NextViewerControl::ReSetNewPattems() {
    SetAllBlock();
    GetNewPattems();
}

}  // namespace tessera
