// Dealing, the fit states, the end-of-game test and the hint decision.
#include "pieces/next_viewer_control.hpp"

#include "board/grid.hpp"
#include "game/main_obj_control.hpp"
#include "pieces/pattem_creater.hpp"
#include "pieces/show_help_ctr.hpp"

namespace tessera {
namespace {
// Quarter turns a dealt piece may get: 0 to 3.
constexpr int kTurns = 4;
}  // namespace

std::vector<CubeUnit*>& NextViewerControl::WorkingList(int k) { return k == 0 ? listUnit0 : k == 1 ? listUnit1 : listUnit2; }

void NextViewerControl::Preload() {
    listUnit0 = {};
    listUnit1 = {};
    listUnit2 = {};
}

void NextViewerControl::Reset() { count = 0; }

void NextViewerControl::GetNewPattems() {
    count += 1;
    PattemCreater* creater = MainObjControl::Instant()->pattemCreater;
    do {
        for (int k = 0; k < 3; ++k) SetAllBlockFromList(WorkingList(k));
        type0 = pattemTableObj->GetFixedRandomType(count);
        type1 = pattemTableObj->GetFixedRandomType(count);
        type2 = pattemTableObj->GetFixedRandomType(count);
        const Types kinds[] = {type0, type1, type2};
        for (int k = 0; k < 3; ++k) {
            const NextViewer* slot = listView[static_cast<size_t>(k)];
            WorkingList(k) = creater->Create(kinds[k], slot->Position(), slot->scale);
        }
        for (int k = 0; k < 3; ++k)
            listView[static_cast<size_t>(k)]->SetPattem(WorkingList(k), kinds[k], Random::Range(0, kTurns));
    } while (InvalidAllPattem() || NumberPattemO2(type0, type1, type2) > 2);
    for (int k = 0; k < 3; ++k) WorkingList(k) = {};
    for (NextViewer* slot : listView) slot->state = NextViewer::State::Show;
    CheckImpossiblePattem();
}

void NextViewerControl::UpdatePattems() {
    if (IsEmptyAll()) GetNewPattems();
    else CheckGameOver();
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

bool NextViewerControl::IsGameOver() const {
    const Grid* grid = MainObjControl::Instant()->grid;
    for (const NextViewer* slot : listView)
        if (slot->state != NextViewer::State::Null && !grid->InvalidPlacePattem(slot->listBlock)) return false;
    return true;
}

bool NextViewerControl::IsEmptyAll() const {
    for (const NextViewer* slot : listView)
        if (slot->state != NextViewer::State::Null) return false;
    return true;
}

bool NextViewerControl::InvalidAllPattem() const {
    const Grid* grid = MainObjControl::Instant()->grid;
    for (const NextViewer* slot : listView)
        if (!grid->InvalidPlacePattem(slot->listBlock)) return false;
    return true;
}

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
        help->ShowHelp(slot->listBlock, slot->PosValid());
        return;
    }
    help->HideAllBlock();
}

void NextViewerControl::SetAllBlock() {
    for (NextViewer* slot : listView) slot->SetAllBlock();
    for (NextViewer* slot : listView) slot->state = NextViewer::State::Null;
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
