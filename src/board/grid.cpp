// Board set-up, the game value behind it and the placement queries.
#include "board/grid.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "board/block_pool.hpp"
#include "board/color_control.hpp"
#include "board/cube_unit.hpp"
#include "game/deal_seeds.hpp"
#include "game/main_obj_control.hpp"
#include "rules/fit.hpp"

namespace tessera {

// Keeps one board in two forms: the game value, which decides what fits and which moves are
// accepted, and the grid of block pointers that shows it. Preload must run first: it sizes the
// grid, fetches the pool and palette, and settles the rules before NewGame builds a game from
// them. Place changes the game value but not the blocks, leaving its outcome in `pendingMove`;
// ShowBoard makes blocks from the game's board. Queries about a list of blocks turn it into a
// cached footprint and put that to the rules.
void Grid::Preload() {
    grid = CellArray<CubeUnit*>(numberRow, numberCol);
    listFill.clear();
    pattemCreater = MainObjControl::Instant()->blockPool;
    colorCtr = MainObjControl::Instant()->colorControl;
    // The board's size is its own setting; the rules follow it.
    if (rules->EmptyBoard().rows() != numberRow || rules->EmptyBoard().cols() != numberCol)
        rules = std::make_shared<const rules::Rules>(rules->WithBoard(numberRow, numberCol));
    // Cached footprints were built against a board whose size may just have changed, and the key
    // does not include that size.
    footprints_ = {};
    NewGame();
}

void Grid::NewGame(rules::Start start) {
    DealSeeds::Dealt dealt = DealSeeds::Take();
    game.emplace(*rules, dealt.seed, start);
    game->SetRecordVersion(rules::Replay::kVersion, std::move(dealt.ticket));
    // An outcome still waiting from the previous game must not be shown on the new one.
    pendingMove.reset();
    lastMoveAt = Time::PreciseRealtime();
}

rules::Refusal Grid::Place(int slot, int row, int col, rules::Mode mode) {
    rules::Outcome outcome;
    const double now = Time::PreciseRealtime();
    // Time since the last accepted move in tenths of a second, rounded to nearest: 1.26 s gives
    // 13.
    const int tenths = static_cast<int>(std::lround((now - lastMoveAt) * 10));
    const rules::Refusal refusal = game->Apply({slot, row, col}, &outcome, mode, tenths);
    if (refusal == rules::Refusal::None) {
        pendingMove = std::move(outcome);
        // Moves on only for an accepted move, so time spent on refused drops counts towards the
        // next accepted one.
        lastMoveAt = now;
    }
    return refusal;
}

// Expects a grid without blocks: each occupied cell's pointer is overwritten, and a block already
// there would not go back to the pool.
std::vector<CubeUnit*> Grid::ShowBoard() {
    std::vector<CubeUnit*> laid;
    const rules::Board& board = game->board;
    for (int r = 0; r < numberRow; ++r)
        for (int c = 0; c < numberCol; ++c) {
            if (!board.Has(r, c)) continue;
            CubeUnit* cube = pattemCreater->CreateABlock({static_cast<float>(c), static_cast<float>(r)}, 1);
            grid(r, c) = cube;
            cube->SetSprite(colorCtr->GetSpriteData(board.ColourAt(r, c)));
            cube->row = r;
            cube->col = c;
            laid.push_back(cube);
        }
    return laid;
}

bool Grid::SlotFitsAt(int slot, int row, int col) const {
    return !game->tray[static_cast<size_t>(slot)].Empty() &&
           rules::FitsAt(game->board, game->FootprintOf(slot), row, col);
}

bool Grid::SlotFitsNowhere(int slot) const { return !game->PieceFitsSomewhere(slot); }

bool Grid::SlotFitsTwiceOrMore(int slot) const {
    return !game->tray[static_cast<size_t>(slot)].Empty() &&
           rules::FitsTwiceOrMore(game->board, game->FootprintOf(slot));
}

std::optional<rules::Cell> Grid::SlotFirstFit(int slot) const { return game->FirstFit(slot); }

namespace {
// Offsets from the anchor of -8 to 7 rows and columns take four bits each.
constexpr int kKeyBias = 8;
// The anchor plus sixteen offsets, eight to each 64-bit word of the key.
constexpr size_t kKeyedBlocks = 17;

rules::Footprint FootprintFromBlocks(const std::vector<CubeUnit*>& listUnit, const rules::Board& board) {
    const int count =
        static_cast<int>(std::min(listUnit.size(), static_cast<size_t>(rules::Footprint::kMaxShapeCells)));
    const CubeUnit* first = listUnit.front();
    std::array<rules::Cell, rules::Footprint::kMaxShapeCells> cells;
    for (int i = 0; i < count; ++i) {
        const CubeUnit* k = listUnit[static_cast<size_t>(i)];
        // Offsets are taken relative to the first block, so the anchor is (0, 0) even when turns
        // have made its own indices negative.
        cells[static_cast<size_t>(i)] = {k->indexRow - first->indexRow, k->indexCol - first->indexCol};
    }
    return rules::Footprint(cells.data(), count, board);
}
}  // namespace

// The reference points into the cache and holds only until its entry is replaced, so use it at
// once rather than keep it across further queries.
const rules::Footprint& Grid::FootprintOf(const std::vector<CubeUnit*>& listUnit) const {
    const size_t count = listUnit.size();
    const CubeUnit* first = listUnit.front();
    FootprintKey key{count, 0, 0};
    unsigned spread = 0;
    const auto packed = [&](size_t i) {
        // The bias makes offsets from -8 to 7 run from 0 to 15: offset (-1, 2) becomes 7 and 10,
        // packed as 0x7a.
        const auto dr = static_cast<unsigned>(listUnit[i]->indexRow - first->indexRow + kKeyBias);
        const auto dc = static_cast<unsigned>(listUnit[i]->indexCol - first->indexCol + kKeyBias);
        // An offset out of range sets a bit above the low four, a negative one by wrapping to a
        // large unsigned value, so one test of `spread` after the loops covers all blocks.
        spread |= dr | dc;
        return static_cast<uint64_t>((dr << 4 | dc) & 0xff);
    };
    const size_t nearEnd = std::min<size_t>(count, 9);
    // Starts at block 1 because the anchor's offset is zero for every piece. An offset of (-8, -8)
    // also packs to zero, like an absent block; the count in the key tells them apart.
    for (size_t i = 1; i < nearEnd; ++i) key.near |= packed(i) << (8 * (i - 1));
    for (size_t i = 9; i < count && i < kKeyedBlocks; ++i) key.far |= packed(i) << (8 * (i - 9));
    if (count > kKeyedBlocks || spread > 15) {
        footprints_.unkeyed = FootprintFromBlocks(listUnit, game->board);
        return footprints_.unkeyed;
    }
    // Unused entries have count 0 and cannot match, since a piece has at least one block.
    for (const FootprintCache::Entry& e : footprints_.entries)
        if (e.key == key) return e.footprint;
    FootprintCache::Entry& slot = footprints_.entries[footprints_.next];
    // Entries are replaced in turn, the earliest built first, however recently it was asked for.
    footprints_.next = (footprints_.next + 1) % footprints_.entries.size();
    slot = {key, FootprintFromBlocks(listUnit, game->board)};
    return slot.footprint;
}

bool Grid::InvalidPoint(const std::vector<CubeUnit*>& listUnit, int row, int col) const {
    return !rules::FitsAt(game->board, FootprintOf(listUnit), row, col);
}

bool Grid::InvalidPlacePattem(const std::vector<CubeUnit*>& listUnit) const {
    return rules::FitsNowhere(game->board, FootprintOf(listUnit));
}

Vec2 Grid::GetPlacePattem(const std::vector<CubeUnit*>& listUnit) const {
    const std::optional<rules::Cell> place = rules::FirstFit(game->board, FootprintOf(listUnit));
    // The fallback looks the same as a real fit at (0, 0); InvalidPlacePattem tells the two apart.
    return place ? Vec2(place->r, place->c) : Vec2();
}

Vector2 Grid::PosValidPattem(const std::vector<CubeUnit*>& listUnit) const {
    const Vec2 place = GetPlacePattem(listUnit);
    return {static_cast<float>(place.C), static_cast<float>(place.R)};
}

bool Grid::ValidPlaceMoreThanOne(const std::vector<CubeUnit*>& listUnit) const {
    return rules::FitsTwiceOrMore(game->board, FootprintOf(listUnit));
}

bool Grid::IsEmptyGrid() const { return game->board.IsEmpty(); }

// Clears both forms together, so that fit queries do not see blocks that have left the screen. The
// game's tray is not touched here.
void Grid::SetAllBlock() {
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c)
            if (CubeUnit*& cell = grid(r, c)) {
                pattemCreater->SetCube(cell);
                cell = nullptr;
            }
    game->board = rules->EmptyBoard();
}

// The tests run in order, columns first, so a block at row -1, column -1 gives 1, not 3.
int Grid::insideBorder(const CubeUnit* cubeUnit) const {
    if (cubeUnit->col < 0) return 1;
    if (cubeUnit->col >= numberCol) return 2;
    if (cubeUnit->row < 0) return 3;
    return 0;
}

// The upper bound is exclusive and must stay in step with ColorControl::kGrayLevels, as GrayBlock
// asserts that its level is below that.
int Grid::GetRandGray() const { return Random::Range(0, 5); }

std::vector<std::string> Grid::Rows() const {
    // Clamping at zero keeps a negative setting from turning into a huge size.
    std::vector<std::string> rows(static_cast<size_t>(std::max(numberRow, 0)),
                                  std::string(static_cast<size_t>(std::max(numberCol, 0)), '.'));
    // Reads the blocks shown, not the game's board. The loops follow the grid's size while the
    // text follows the settings, so the settings must not shrink after Preload.
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c)
            if (const CubeUnit* cube = grid(r, c)) {
                const int id = cube->myData.ID;
                rows[static_cast<size_t>(r)][static_cast<size_t>(c)] =
                    id >= 0 && id <= 9 ? static_cast<char>('0' + id) : '?';
            }
    return rows;
}

}  // namespace tessera
