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

void Grid::Preload() {
    grid = CellArray<CubeUnit*>(numberRow, numberCol);
    listFill.clear();
    pattemCreater = MainObjControl::Instant()->blockPool;
    colorCtr = MainObjControl::Instant()->colorControl;
    // The board's size is its own setting; the rules follow it.
    if (rules->EmptyBoard().rows() != numberRow || rules->EmptyBoard().cols() != numberCol)
        rules = std::make_shared<const rules::Rules>(rules->WithBoard(numberRow, numberCol));
    footprints_ = {};
    NewGame();
}

void Grid::NewGame(rules::Start start) {
    DealSeeds::Dealt dealt = DealSeeds::Take();
    game.emplace(*rules, dealt.seed, start);
    game->SetRecordVersion(rules::Replay::kVersion, std::move(dealt.ticket));
    pendingMove.reset();
    lastMoveAt = Time::PreciseRealtime();
}

rules::Refusal Grid::Place(int slot, int row, int col, rules::Mode mode) {
    rules::Outcome outcome;
    const double now = Time::PreciseRealtime();
    const int tenths = static_cast<int>(std::lround((now - lastMoveAt) * 10));
    const rules::Refusal refusal = game->Apply({slot, row, col}, &outcome, mode, tenths);
    if (refusal == rules::Refusal::None) {
        pendingMove = std::move(outcome);
        lastMoveAt = now;
    }
    return refusal;
}

CubeUnit* Grid::PutBlock(int r, int c, int colour) {
    CubeUnit* cube = pattemCreater->CreateABlock({static_cast<float>(c), static_cast<float>(r)}, 1);
    grid(r, c) = cube;
    cube->SetSprite(colorCtr->GetSpriteData(colour));
    cube->row = r;
    cube->col = c;
    game->board.Put(r, c, colour);
    return cube;
}

std::vector<CubeUnit*> Grid::ShowBoard() {
    std::vector<CubeUnit*> laid;
    const rules::Board board = game->board;
    for (int r = 0; r < numberRow; ++r)
        for (int c = 0; c < numberCol; ++c)
            if (board.Has(r, c)) laid.push_back(PutBlock(r, c, board.ColourAt(r, c)));
    return laid;
}

const rules::Footprint& Grid::FootprintOf(const std::vector<CubeUnit*>& listUnit) const {
    FootprintCache::Entry asked;
    asked.count = static_cast<int>(std::min(listUnit.size(), static_cast<size_t>(rules::Footprint::kMaxShapeCells)));
    const CubeUnit* first = listUnit.front();
    for (int i = 0; i < asked.count; ++i) {
        const CubeUnit* k = listUnit[static_cast<size_t>(i)];
        asked.offsets[static_cast<size_t>(2 * i)] = static_cast<int8_t>(k->indexRow - first->indexRow);
        asked.offsets[static_cast<size_t>(2 * i + 1)] = static_cast<int8_t>(k->indexCol - first->indexCol);
    }
    const auto same = [&](const FootprintCache::Entry& e) {
        return e.count == asked.count &&
               std::equal(e.offsets.begin(), e.offsets.begin() + 2 * e.count, asked.offsets.begin());
    };
    for (const FootprintCache::Entry& e : footprints_.entries)
        if (same(e)) return e.footprint;
    std::array<rules::Cell, rules::Footprint::kMaxShapeCells> cells;
    for (int i = 0; i < asked.count; ++i)
        cells[static_cast<size_t>(i)] = {asked.offsets[static_cast<size_t>(2 * i)],
                                         asked.offsets[static_cast<size_t>(2 * i + 1)]};
    asked.footprint = rules::Footprint(cells.data(), asked.count, game->board);
    FootprintCache::Entry& slot = footprints_.entries[footprints_.next];
    footprints_.next = (footprints_.next + 1) % footprints_.entries.size();
    slot = asked;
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

void Grid::SetAllBlock() {
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c)
            if (CubeUnit*& cell = grid(r, c)) {
                pattemCreater->SetCube(cell);
                cell = nullptr;
            }
    game->board = rules->EmptyBoard();
}

int Grid::insideBorder(const CubeUnit* cubeUnit) const {
    if (cubeUnit->col < 0) return 1;
    if (cubeUnit->col >= numberCol) return 2;
    if (cubeUnit->row < 0) return 3;
    return 0;
}

int Grid::GetRandGray() const { return Random::Range(0, 5); }

std::vector<std::string> Grid::Rows() const {
    std::vector<std::string> rows(static_cast<size_t>(std::max(numberRow, 0)),
                                  std::string(static_cast<size_t>(std::max(numberCol, 0)), '.'));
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
