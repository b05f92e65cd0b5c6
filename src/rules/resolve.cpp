// Full lines on the bitmask, and the order their blocks vanish in.
#include "rules/resolve.hpp"

#include <bit>

#include "rules/rules.hpp"

namespace tessera::rules {

Resolution Resolve(Board& board, Mask placed, int colour) {
    Resolution move;
    move.placed = placed;
    // Each round handles the lowest set bit, and m &= m - 1 then clears it.
    for (Mask m = placed; m; m &= m - 1) {
        const Cell k = board.CellAt(std::countr_zero(m));
        board.Put(k.r, k.c, colour);
    }
    // Taken once, after the piece is written and before anything is removed. Both loops test this
    // same mask, so clearing must wait until the rows are found.
    const Mask filled = board.Filled();
    for (int c = 0; c < board.cols(); ++c)
        if ((filled & board.ColMask(c)) == board.ColMask(c)) {
            move.columns |= Bit(c);
            move.cleared |= board.ColMask(c);
        }
    for (int r = 0; r < board.rows(); ++r)
        if ((filled & board.RowMask(r)) == board.RowMask(r)) {
            move.rows |= Bit(r);
            move.cleared |= board.RowMask(r);
        }
    board.Remove(move.cleared);
    move.lines = std::popcount(move.columns) + std::popcount(move.rows);
    move.linePoints = Rules::LinePoints(move.lines);
    // A piece of four blocks that completes a column and a row scores 30 for two lines plus 4, so
    // 34.
    move.points = move.linePoints + std::popcount(placed);
    return move;
}

namespace {

struct RunBuilder {
    const Board& board;
    Mask placed;
    Mask taken = 0;
    std::vector<VanishRun>& out;

    // Skips a cell taken by an earlier walk but keeps going, so the blocks beyond a crossing still
    // join this run. Since taken is shared by all walks of one builder, each cell enters one run
    // at most.
    void Walk(int r, int c, int dr, int dc) {
        VanishRun run;
        for (; board.Inside(r, c); r += dr, c += dc) {
            const Mask bit = Bit(board.Index(r, c));
            if (taken & bit) continue;
            taken |= bit;
            run.entries.push_back({{r, c}, !(placed & bit)});
        }
        if (!run.entries.empty()) out.push_back(std::move(run));
    }
};

}  // namespace

std::vector<VanishRun> VanishOrder(const Board& board, const std::vector<Cell>& pieceCells, const Resolution& move) {
    std::vector<VanishRun> runs;
    if (pieceCells.empty()) return runs;
    RunBuilder builder{board, move.placed, 0, runs};
    // Columns walk before rows, so a block where two cleared lines cross vanishes with its column.
    for (int c = 0; c < board.cols(); ++c) {
        if (!(move.columns >> c & 1)) continue;
        int from = pieceCells.front().r;
        for (const Cell& k : pieceCells)
            if (k.c == c) {
                from = k.r;
                break;
            }
        builder.Walk(from, c, 1, 0);
        // Starts one cell below so the first cell is not walked twice. With the first piece cell
        // on row 3 of 8, the runs cover rows 3 to 7, then 2 to 0; from row 0 this walk starts off
        // the board and adds nothing.
        builder.Walk(from - 1, c, -1, 0);
    }
    for (int r = 0; r < board.rows(); ++r) {
        if (!(move.rows >> r & 1)) continue;
        int from = pieceCells.front().c;
        for (const Cell& k : pieceCells)
            if (k.r == r) {
                from = k.c;
                break;
            }
        builder.Walk(r, from, 0, 1);
        builder.Walk(r, from - 1, 0, -1);
    }
    return runs;
}

}  // namespace tessera::rules
