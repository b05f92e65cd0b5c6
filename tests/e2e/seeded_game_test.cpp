// Seeded games played move by move through the headless script: after each drag the board, the
// score and the tray in the dump are what the rules make of the move.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "board/game_define.hpp"
#include "e2e/game_process.hpp"
#include "scene/scene_values.hpp"

namespace tessera::testing {
namespace {

using Board = std::vector<std::string>;
using Cells = std::vector<std::pair<int, int>>;

Cells CellsOf(const Json& slot) {
    Cells cells;
    for (const Json& cell : slot["cells"]) cells.emplace_back(cell[0].get<int>(), cell[1].get<int>());
    return cells;
}

Board BoardOf(const Json& state) { return state["board"].get<Board>(); }

// The board cells the piece covers with its anchor (its first cell) on (row, col).
Cells Covered(const Cells& piece, int row, int col) {
    Cells out;
    for (auto [r, c] : piece) out.emplace_back(row + r - piece[0].first, col + c - piece[0].second);
    return out;
}

bool Fits(const Board& board, const Cells& covered) {
    for (auto [r, c] : covered)
        if (r < 0 || c < 0 || r >= 8 || c >= 8 || board[size_t(r)][size_t(c)] != '.') return false;
    return true;
}

// The board after the piece lands ('#' for its cells) and full columns and rows clear; `lines`
// counts them.
Board Resolve(Board board, const Cells& covered, int& lines) {
    for (auto [r, c] : covered) board[size_t(r)][size_t(c)] = '#';
    std::vector<int> cols, rows;
    for (int c = 0; c < 8; ++c) {
        bool full = true;
        for (int r = 0; r < 8; ++r) full = full && board[size_t(r)][size_t(c)] != '.';
        if (full) cols.push_back(c);
    }
    for (int r = 0; r < 8; ++r)
        if (board[size_t(r)].find('.') == std::string::npos) rows.push_back(r);
    for (int c : cols)
        for (int r = 0; r < 8; ++r) board[size_t(r)][size_t(c)] = '.';
    for (int r : rows) board[size_t(r)] = std::string(8, '.');
    lines = static_cast<int>(cols.size() + rows.size());
    return board;
}

// The board the game should show: `expected` with '#' for the dropped piece's colour, which
// must be one digit throughout.
void ExpectBoard(const Board& actual, const Board& expected) {
    char colour = 0;
    for (size_t r = 0; r < 8; ++r)
        for (size_t c = 0; c < 8; ++c) {
            if (expected[r][c] != '#') {
                EXPECT_EQ(actual[r][c], expected[r][c]) << "cell " << r << "," << c;
                continue;
            }
            if (!colour) colour = actual[r][c];
            EXPECT_TRUE(colour >= '0' && colour <= '9' && actual[r][c] == colour) << "cell " << r << "," << c;
        }
}

struct Move {
    int slot = 0, row = 0, col = 0;
    int lines = 0;
};

// The move that clears the most lines; the first slot and row-major anchor on a tie.
std::optional<Move> BestMove(const Json& state) {
    const Board board = BoardOf(state);
    std::optional<Move> best;
    for (int k = 0; k < 3; ++k) {
        const Json& slot = state["tray"][size_t(k)];
        if (slot["state"] != "Show") continue;
        const Cells piece = CellsOf(slot);
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c) {
                if (!Fits(board, Covered(piece, r, c))) continue;
                int lines = 0;
                Resolve(board, Covered(piece, r, c), lines);
                if (!best || lines > best->lines) best = Move{k, r, c, lines};
            }
    }
    return best;
}

void ExpectMovePlayed(const Json& before, const Json& after, const Move& move) {
    const Cells piece = CellsOf(before["tray"][size_t(move.slot)]);
    int lines = 0;
    const Board expected = Resolve(BoardOf(before), Covered(piece, move.row, move.col), lines);
    ExpectBoard(BoardOf(after), expected);
    EXPECT_EQ(after["score"].get<int>(),
              before["score"].get<int>() + static_cast<int>(piece.size()) + (lines ? GameDefine::GetScore(lines) : 0));
    std::vector<int> left;
    for (int k = 0; k < 3; ++k)
        if (k != move.slot && before["tray"][size_t(k)]["state"] != "Null") left.push_back(k);
    if (left.empty()) {
        EXPECT_EQ(after["count"].get<int>(), before["count"].get<int>() + 1) << "a new set after the last piece";
        for (const Json& slot : after["tray"]) EXPECT_NE(slot["state"], "Null");
        return;
    }
    EXPECT_EQ(after["count"], before["count"]);
    EXPECT_EQ(after["tray"][size_t(move.slot)], Json({{"state", "Null"}}));
    for (int k : left) {
        EXPECT_EQ(after["tray"][size_t(k)]["type"], before["tray"][size_t(k)]["type"]);
        EXPECT_EQ(after["tray"][size_t(k)]["cells"], before["tray"][size_t(k)]["cells"]);
    }
}

TEST(SeededGame, EveryMoveLeavesTheBoardScoreAndTrayTheRulesGive) {
    for (unsigned seed : {11u, 29u}) {
        GameProcess game(seed);
        game.Send("wait 1");
        Json state = game.Dump();
        ASSERT_EQ(state["state"], "Ingame");
        ASSERT_EQ(state["count"], 1);
        int moves = 0, clears = 0;
        while (moves < 40 && state["state"] == "Ingame") {
            const std::optional<Move> move = BestMove(state);
            ASSERT_TRUE(move) << "a Show slot always has a place";
            game.Send("drag " + std::to_string(move->slot) + " " + std::to_string(move->row) + " " +
                      std::to_string(move->col));
            const Json after = game.Dump();
            SCOPED_TRACE("seed " + std::to_string(seed) + ", move " + std::to_string(moves));
            ExpectMovePlayed(state, after, *move);
            EXPECT_EQ(after["drag"], "Free");
            clears += move->lines > 0;
            ++moves;
            game.Send("wait 0.4");
            state = game.Dump();
            if (::testing::Test::HasFailure()) return;
        }
        EXPECT_GE(moves, 6);
        EXPECT_GE(clears, 1);
    }
}

// Where a press lands on tray slot k: its centre.
Vector2 SlotCentre(int k) {
    const scene::TrayValues& tray = scene::Values().tray;
    return tray.slotPositions[size_t(k)] + tray.bottomPosition.xy();
}

TEST(SeededGame, ARefusedDropAndAQuickTapChangeNothing) {
    GameProcess game(5);
    game.Send("wait 1");
    const Json start = game.Dump();
    // Anchored on row −4, every piece hangs off the bottom of the board.
    game.Send("drag 1 -4 3");
    Json after = game.Dump();
    EXPECT_EQ(after["drag"], "Free");
    EXPECT_EQ(after["board"], start["board"]);
    EXPECT_EQ(after["score"], start["score"]);
    game.Send("wait 0.5");
    EXPECT_EQ(game.Dump()["tray"], start["tray"]);

    const Vector2 centre = SlotCentre(0);
    game.Send("press " + std::to_string(centre.x) + " " + std::to_string(centre.y));
    game.Send("move 3 4");
    after = game.Dump();
    EXPECT_EQ(after["drag"], "Drag");
    game.Send("release");
    after = game.Dump();
    EXPECT_EQ(after["drag"], "Free");
    EXPECT_EQ(after["board"], start["board"]);
    game.Send("wait 0.5");
    after = game.Dump();
    EXPECT_EQ(after["tray"], start["tray"]);
    EXPECT_EQ(after["count"], 1);

    // The same piece still plays afterwards.
    const std::optional<Move> move = BestMove(after);
    ASSERT_TRUE(move);
    game.Send("drag " + std::to_string(move->slot) + " " + std::to_string(move->row) + " " + std::to_string(move->col));
    ExpectMovePlayed(after, game.Dump(), *move);
}

}  // namespace
}  // namespace tessera::testing
