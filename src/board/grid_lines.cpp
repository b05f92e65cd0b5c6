// Full lines: the preview while a piece hovers, the vanishing and scoring of the lines a move
// cleared, the tutorial's line tests and the partial wipe of the board.
#include <algorithm>
#include <bit>

#include "board/cube_unit.hpp"
#include "board/grid.hpp"
#include "board/in_game_script.hpp"
#include "board/score_ctr.hpp"
#include "game/main_canvas.hpp"
#include "game/main_obj_control.hpp"
#include "game/options.hpp"
#include "rules/resolve.hpp"

namespace tessera {
namespace {
// Works on two pictures of the board that must agree: the cubes in grid and the occupancy masks of
// game->board. The preview asks the masks which lines a hovering piece would complete, recolours
// the cubes there and keeps their old colours in listFill until they are restored or dropped. A
// played move arrives in pendingMove; CheckGrid takes it once, detaches the cleared cubes from
// grid and leaves their effects to coroutines that run later. The partial wipe updates both
// pictures itself.
constexpr double kWipeStep = 0.03;  // seconds between two blocks of DeleteSomeBlock
// Used in integer arithmetic that drops the fraction: 10 blocks lose 7, and a single block loses
// none.
constexpr int kWipePercent = 70;

// Cells outside the line do not matter, and a line mask without bits would count as full.
bool Full(rules::Mask cells, rules::Mask line) { return (cells & line) == line; }
}  // namespace

// The piece is only merged into a local mask, so the board stays as it is. The union hides
// overlaps: a true result does not mean that the piece fits there.
bool Grid::isColFullTest(int col, const std::vector<CubeUnit*>& listUnit, int mainRow, int mainCol) const {
    const rules::Mask cells = game->board.Filled() | FootprintOf(listUnit).At(mainRow, mainCol);
    return Full(cells, game->board.ColMask(col));
}

bool Grid::isRowFullTest(int row, const std::vector<CubeUnit*>& listUnit, int mainRow, int mainCol) const {
    const rules::Mask cells = game->board.Filled() | FootprintOf(listUnit).At(mainRow, mainCol);
    return Full(cells, game->board.RowMask(row));
}

void Grid::CheckGridFillTest(const std::vector<CubeUnit*>& listUnit, int mainRow, int mainCol, SpriteData data,
                             float /*normalScale*/) {
    // The tests read game->board, which recolouring does not touch, so the columns cannot
    // influence the rows. Nothing here undoes an earlier preview; lines that are no longer full
    // stay recoloured until TurnOffAllFillLine runs.
    for (int c = 0; c < numberCol; ++c)
        if (isColFullTest(c, listUnit, mainRow, mainCol)) ChangeSpriteFillCol(c, data);
    for (int r = 0; r < numberRow; ++r)
        if (isRowFullTest(r, listUnit, mainRow, mainCol)) ChangeSpriteFillRow(r, data);
}

namespace {
// Records the cell's colour before the preview, once: a cell where a column and a row cross is
// recoloured twice, and only its first colour is the one to give back.
void Recolour(std::vector<fillData>& listFill, CubeUnit* cube, int r, int c, SpriteData data) {
    const bool recorded = std::any_of(listFill.begin(), listFill.end(),
                                      [r, c](const fillData& f) { return f.cubeRow == r && f.cubeCol == c; });
    if (!recorded) listFill.push_back({r, c, cube->myData});
    cube->SetSprite(data);
}
}  // namespace

// A line may be full only thanks to the hovering piece, so some of its cells can lack a cube in
// grid; those are skipped.
void Grid::ChangeSpriteFillCol(int col, SpriteData data) {
    for (int r = 0; r < numberRow; ++r)
        if (CubeUnit* cube = grid(r, col)) Recolour(listFill, cube, r, col, data);
}

void Grid::ChangeSpriteFillRow(int row, SpriteData data) {
    for (int c = 0; c < numberCol; ++c)
        if (CubeUnit* cube = grid(row, c)) Recolour(listFill, cube, row, c, data);
}

void Grid::TurnOffAllFillLine() {
    for (const fillData& f : listFill)
        if (CubeUnit* cube = grid(f.cubeRow, f.cubeCol)) cube->SetSprite(f.data);
    // Must be emptied after restoring: Recolour does not record a cell already listed, so a stale
    // entry would later give back an outdated colour.
    listFill.clear();
}

// Forgets the recorded colours without restoring them, unlike TurnOffAllFillLine.
void Grid::ClearListFill() { listFill.clear(); }

// The list must not be empty, since its size is the divisor. The parameter hides the member
// listFill.
Vector2 Grid::CenterOfList(const std::vector<Vector2>& listFill) {
    Vector2 sum;
    for (const Vector2& p : listFill) sum = sum + p;
    return sum / static_cast<float>(listFill.size());
}

void Grid::StartVanishing(const rules::Outcome& move, float timeWait) {
    // Each run gets its own coroutine, so the runs count their delays side by side, not one after
    // another.
    for (const rules::VanishRun& run : rules::VanishOrder(game->board, move.cells, move.resolution)) {
        std::vector<unitWait> vanish;
        for (const rules::VanishRun::Entry& entry : run.entries) {
            // A reference to the slot itself, so that setting it to null below detaches the cube.
            // A cell listed in two runs goes to the first one, and the second finds null and skips
            // it.
            CubeUnit*& cell = grid(entry.cell.r, entry.cell.c);
            if (!cell) continue;
            vanish.push_back({cell, entry.old});
            cell = nullptr;
        }
        StartCoroutine(DeleteList(std::move(vanish), timeWait));
    }
}

namespace {
// Where the floating points show: the middle of the piece's blocks in each cleared line, a block
// counted once per line it clears.
std::vector<Vector2> PiecePositionsInLines(const rules::Outcome& move) {
    // Positions are x = column, y = row. For a piece on row 0, columns 0 and 1, that clears row 0,
    // the list is (0,0), (1,0) and its centre (0.5, 0).
    std::vector<Vector2> positions;
    const rules::Resolution& lines = move.resolution;
    for (int c = 0; c < 64; ++c)
        if (lines.columns >> c & 1)
            for (const rules::Cell& k : move.cells)
                if (k.c == c) positions.emplace_back(static_cast<float>(k.c), static_cast<float>(k.r));
    for (int r = 0; r < 64; ++r)
        if (lines.rows >> r & 1)
            for (const rules::Cell& k : move.cells)
                if (k.r == r) positions.emplace_back(static_cast<float>(k.c), static_cast<float>(k.r));
    return positions;
}
}  // namespace

void Grid::CheckGrid(const std::vector<CubeUnit*>& /*newCubeUnit*/, float timeWait, bool& isCollect) {
    // Everything shown comes from the game's move; a board nobody played on shows nothing.
    if (!pendingMove) return;
    const rules::Outcome move = std::move(*pendingMove);
    // Moving the value out leaves the optional engaged, so without this reset a second call would
    // take the move as still pending.
    pendingMove.reset();
    StartVanishing(move, timeWait);
    const rules::Resolution& lines = move.resolution;
    // points includes linePoints, so the rest belongs to the placed blocks: 14 points with 10 for
    // lines leave 4.
    const int blocks = lines.points - lines.linePoints;
    InGameScript* display = MainCanvas::Main()->inGameScript;
    if (lines.lines > 0) {
        // Only ever set to true here; the caller has to start it at false.
        isCollect = true;
        ClearListFill();
        // The centre is taken only when a line was cleared, which keeps CenterOfList from dividing
        // by an empty list's size.
        MainObjControl::Instant()->scoreCtr->ShowText(CenterOfList(PiecePositionsInLines(move)), lines.linePoints,
                                                      lines.lines, move.colour);
    }
    // Runs for moves without a line too, as their blocks still score.
    display->SetNewScore(lines.linePoints, blocks);
}

// The list is taken by value because the coroutine goes on after its caller has returned. By then
// grid no longer points to these cubes, so this list is what still leads to them.
Routine Grid::DeleteList(std::vector<unitWait> newCubeUnitWait, float timeWait) {
    co_await WaitForSeconds(waitDelete + timeWait);
    for (const unitWait& entry : newCubeUnitWait) {
        // Calm motion: every line vanishes at once, without the ripple.
        if (entry.isWait && !Options::On(Option::CalmMotion)) co_await WaitForSeconds(waitPerUnit);
        entry.unit->Effect();
    }
}

// Asks whether the row would be full with this one cell added. If the cell is already filled, the
// answer is simply whether the row is full now.
bool Grid::IsRowFillWith(int r, int c) const {
    return Full(game->board.Filled() | rules::Bit(game->board.Index(r, c)), game->board.RowMask(r));
}

bool Grid::IsColFillWith(int r, int c) const {
    return Full(game->board.Filled() | rules::Bit(game->board.Index(r, c)), game->board.ColMask(c));
}

void Grid::DeleteSomeBlock() {
    std::vector<CubeUnit*> candidates;
    for (int r = 0; r < numberRow; ++r)
        for (int c = 0; c < numberCol; ++c)
            if (CubeUnit* cube = grid(r, c)) candidates.push_back(cube);
    // Fixed before the loop, because candidates shrinks with each pick.
    const size_t wiped = candidates.size() * kWipePercent / 100;
    std::vector<CubeUnit*> vanish;
    for (size_t i = 0; i < wiped && !candidates.empty(); ++i) {
        const auto pick = static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())));
        CubeUnit* cube = candidates[pick];
        vanish.push_back(cube);
        // Both pictures change at once, before any effect plays, so a line test made during the
        // wipe already sees these cells as empty.
        grid(cube->row, cube->col) = nullptr;
        game->board.Remove(cube->row, cube->col);
        // Removing the pick keeps a cube from being drawn twice.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    StartCoroutine(DeleteListEffect(std::move(vanish)));
}

Routine Grid::DeleteListEffect(std::vector<CubeUnit*> listBlockDelete) {
    // The wait follows the effect, so the first block goes as soon as the routine runs, and the
    // seventh 0.18 seconds later.
    for (CubeUnit* cube : listBlockDelete) {
        cube->Effect();
        co_await WaitForSeconds(kWipeStep);
    }
}

}  // namespace tessera
