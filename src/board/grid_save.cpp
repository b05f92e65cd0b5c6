// The saved game: written when the application goes to the background during a game, restored
// once at the next start. Beside it the game's record is kept, so a restored game that its record
// plays back to exactly goes on with its record (and its deal) as if it had never stopped.
#include <string>

#include "board/color_control.hpp"
#include "board/cube_unit.hpp"
#include "board/grid.hpp"
#include "board/in_game_script.hpp"
#include "board/saved_game.hpp"
#include "board/settings.hpp"
#include "game/deal_seeds.hpp"
#include "game/main_canvas.hpp"
#include "game/main_obj_control.hpp"
#include "game/main_state.hpp"
#include "game/tray_view.hpp"
#include "rules/types.hpp"

namespace tessera {
namespace {

bool InGame() { return MainState::state == MainState::State::Ingame || MainState::state == MainState::State::Pause; }

SavedGame Snapshot(const rules::Game& game) {
    SavedGame saved;
    for (int r = 0; r < game.board.rows(); ++r)
        for (int c = 0; c < game.board.cols(); ++c)
            saved.cells.push_back(game.board.Has(r, c) ? game.board.ColourAt(r, c) : SavedGame::kEmptyCell);
    saved.score = game.score;
    for (size_t k = 0; k < game.tray.size(); ++k) {
        const rules::Piece& piece = game.tray[k];
        if (!piece.Empty())
            saved.slots[k] = SavedSlot{std::string(TypeName(static_cast<Types>(piece.kind))), piece.turns};
    }
    saved.count = game.count;
    return saved;
}

// The count-up stores the best it reaches only when it ends; a game sent to the background and
// then closed would lose it, and the restored score would stand above the stored best. The
// display keeps its own record, so the new-best mark still shows when the count-up ends.
void KeepRisingBest(const InGameScript& display, const Grid& board) {
    board.KeepBestRecordedGame();
    if (!display.scoreRuning || display.scoreInt <= Settings::GetBest()) return;
    board.StoreBest(display.scoreInt);
}

rules::Game FromSave(const rules::Rules& rules, const SavedGame& saved) {
    rules::Board board = rules.EmptyBoard();
    for (int r = 0; r < board.rows(); ++r)
        for (int c = 0; c < board.cols(); ++c)
            if (saved.HasBlock(r, c, board.cols())) board.Put(r, c, saved.Cell(r, c, board.cols()));
    rules::Tray tray;
    for (size_t k = 0; k < tray.size(); ++k) {
        if (!saved.slots[k]) continue;
        const std::optional<Types> named = TypeFromName(saved.slots[k]->kind);
        const int kind =
            named && rules.Knows(static_cast<int>(*named)) ? static_cast<int>(*named) : static_cast<int>(Types::O0);
        tray[k] = {kind, rules.EffectiveTurns(kind, saved.slots[k]->turns), 0};
    }
    return rules::Game::Resumed(rules, DealSeeds::Next(), board, tray, saved.count, saved.score);
}

bool SameKindsAndTurns(const rules::Tray& a, const rules::Tray& b) {
    for (size_t k = 0; k < a.size(); ++k)
        if (a[k].kind != b[k].kind || a[k].turns != b[k].turns) return false;
    return true;
}

// The game its record plays back to, when that is the saved game; else the saved game without a
// record (a save from before records, or a record that does not match).
rules::Game Restored(const rules::Rules& rules, const SavedGame& saved, const std::string& record) {
    rules::Game resumed = FromSave(rules, saved);
    const std::optional<rules::Replay> replay = rules::DecodeReplay(record);
    std::optional<rules::Game> played = replay ? rules::PlayReplay(rules, *replay) : std::nullopt;
    if (played && played->board == resumed.board && played->score == resumed.score && played->count == resumed.count &&
        SameKindsAndTurns(played->tray, resumed.tray))
        return std::move(*played);
    if (!record.empty()) Log::Warn("the saved game's record does not play back to it; the game goes on without one");
    return resumed;
}

}  // namespace

void Grid::StoreBest(int best) const {
    Settings::SetBest(best);
    KeepBestRecordedGame();
}

// A best the game cannot prove (a game resumed from a save without its record) leaves the best
// recorded game as it was: that one is what the leaderboard ranks.
void Grid::KeepBestRecordedGame() const {
    if (!game || !game->recorded() || game->tutorial() || game->score <= 0) return;
    if (game->score <= Settings::GetBestReplayScore()) return;
    Settings::SetBestRecordedGame(game->score, rules::EncodeReplay(game->record()));
}

void Grid::OnApplicationPause(bool paused) {
    // The tutorial's first boards are a lesson: nothing of them is kept, and the next start
    // teaches again.
    if (!paused || !game || game->tutorial()) return;
    const InGameScript& display = *MainCanvas::Main()->inGameScript;
    // The move that ends a game is still counting up while the game-over panel comes in; the
    // best it reaches is kept as much as one reached mid-game.
    KeepRisingBest(display, *this);
    if (!InGame()) return;
    const std::string text = FormatSavedGame(Snapshot(*game));
    Log::Info(game->count, " saved");
    if (!game->TrayEmpty() && !IsEmptyGrid())
        Settings::SetSavedGame(text, game->recorded() ? rules::EncodeReplay(game->record()) : "", 1);
    else Settings::SetContinue(0);
}

bool Grid::LoadDataSave() {
    const std::string text = Settings::GetContinueData();
    const std::string record = Settings::GetReplay();
    if (text.empty()) {
        Settings::SetContinue(0);
        return false;
    }
    Settings::SetSavedGame("", "", 0);
    const int palette = static_cast<int>(colorCtr->sprites.size());
    const std::optional<SavedGame> saved = ParseSavedGame(text, numberRow, numberCol, palette);
    if (!saved) {
        Log::Warn("the saved game could not be read and was dropped: ", text);
        return false;
    }
    game.emplace(Restored(*rules, *saved, record));
    lastMoveAt = Time::PreciseRealtime();
    pendingMove.reset();
    ShowBoard();
    MainCanvas::Main()->inGameScript->SetScoreContinue(saved->score);
    MainObjControl::Instant()->trayView->ShowRestoredTray();
    return true;
}

}  // namespace tessera
