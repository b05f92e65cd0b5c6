// The saved game: written when the application goes to the background during a game, restored
// once at the next start.
#include <string>

#include "board/color_control.hpp"
#include "board/cube_unit.hpp"
#include "board/grid.hpp"
#include "board/in_game_script.hpp"
#include "board/saved_game.hpp"
#include "board/settings.hpp"
#include "game/main_canvas.hpp"
#include "game/main_obj_control.hpp"
#include "game/main_state.hpp"
#include "pieces/next_viewer_control.hpp"
#include "pieces/pattem_creater.hpp"

namespace tessera {
namespace {

bool InGame() {
    return MainState::state == MainState::State::Ingame || MainState::state == MainState::State::Pause;
}

SavedGame Snapshot(const Grid& board, const InGameScript& display, const NextViewerControl& tray) {
    SavedGame game;
    for (int r = 0; r < board.numberRow; ++r)
        for (int c = 0; c < board.numberCol; ++c) {
            const CubeUnit* cube = board.grid(r, c);
            game.cells.push_back(cube ? cube->myData.ID : SavedGame::kEmptyCell);
        }
    game.score = display.scoreInt;
    for (size_t k = 0; k < tray.listView.size(); ++k) {
        const NextViewer& slot = *tray.listView[k];
        if (slot.state != NextViewer::State::Null) game.slots[k] = SavedSlot{std::string(TypeName(slot.myType)), slot.rotateTime};
    }
    game.count = tray.count;
    return game;
}

bool AnyPiece(const NextViewerControl& tray) {
    for (const NextViewer* slot : tray.listView)
        if (slot->state != NextViewer::State::Null) return true;
    return false;
}

// The count-up stores the best it reaches only when it ends; a game sent to the background and
// then closed would lose it, and the restored score would stand above the stored best. The
// display keeps its own record, so the new-best mark still shows when the count-up ends.
void KeepRisingBest(const InGameScript& display) {
    if (display.scoreRuning && display.scoreInt > Settings::GetBest()) Settings::SetBest(display.scoreInt);
}

void RestoreSlot(NextViewer& slot, const SavedSlot& saved, PattemCreater& creater) {
    const Types shape = creater.GetTypeFromString(saved.kind);
    std::vector<CubeUnit*> piece = creater.CreatePattem(shape, slot.Position(), slot.scale);
    slot.state = NextViewer::State::Show;
    slot.SetPattem(std::move(piece), shape, saved.turns);
    slot.FixCenterPos();
    slot.CheckImpossible();
}

}  // namespace

void Grid::OnApplicationPause(bool paused) {
    if (!paused || !InGame()) return;
    const InGameScript& display = *MainCanvas::Main()->inGameScript;
    const NextViewerControl& tray = *MainObjControl::Instant()->nextViewerCtr;
    KeepRisingBest(display);
    const std::string text = FormatSavedGame(Snapshot(*this, display, tray));
    Log::Info(tray.count, " saved");
    if (AnyPiece(tray) && !IsEmptyGrid()) {
        Settings::SetContinueData(text);
        Settings::SetContinue(1);
    } else {
        Settings::SetContinue(0);
    }
}

bool Grid::LoadDataSave() {
    const std::string text = Settings::GetContinueData();
    Settings::SetContinue(0);
    if (text.empty()) return false;
    Settings::SetContinueData("");
    const int palette = static_cast<int>(colorCtr->sprites.size());
    const std::optional<SavedGame> game = ParseSavedGame(text, numberRow, numberCol, palette);
    if (!game) {
        Log::Warn("the saved game could not be read and was dropped: ", text);
        return false;
    }
    for (int r = 0; r < numberRow; ++r)
        for (int c = 0; c < numberCol; ++c) {
            if (!game->HasBlock(r, c, numberCol)) continue;
            CubeUnit* cube = pattemCreater->CreateABlock({static_cast<float>(c), static_cast<float>(r)}, 1);
            grid(r, c) = cube;
            cube->SetSprite(colorCtr->GetSpriteData(game->Cell(r, c, numberCol)));
            cube->row = r;
            cube->col = c;
        }
    MainCanvas::Main()->inGameScript->SetScoreContinue(game->score);
    NextViewerControl& tray = *MainObjControl::Instant()->nextViewerCtr;
    for (size_t k = 0; k < tray.listView.size(); ++k)
        if (game->slots[k]) RestoreSlot(*tray.listView[k], *game->slots[k], *pattemCreater);
    tray.count = game->count;
    Log::Info(tray.count);
    tray.CheckImpossiblePattem();
    tray.CheckHelp();
    // As after a move: a tray restored empty is dealt at once, one whose pieces all fit nowhere
    // ends the game, so the player is never left without a move.
    tray.UpdatePattems();
    return true;
}

}  // namespace tessera
