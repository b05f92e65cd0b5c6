// Board set-up, the game value behind it and the placement queries.
#include "board/grid.hpp"

#include <algorithm>
#include <array>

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
    NewGame();
}

void Grid::NewGame(rules::Start start) {
    game.emplace(*rules, DealSeeds::Next(), start);
    pendingMove.reset();
}

rules::Refusal Grid::Place(int slot, int row, int col, rules::Mode mode) {
    rules::Outcome outcome;
    const rules::Refusal refusal = game->Apply({slot, row, col}, &outcome, mode);
    if (refusal == rules::Refusal::None) pendingMove = std::move(outcome);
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

rules::Footprint Grid::FootprintOf(const std::vector<CubeUnit*>& listUnit) const {
    std::array<rules::Cell, rules::Footprint::kMaxShapeCells> cells;
    const int count = static_cast<int>(std::min(listUnit.size(), cells.size()));
    const CubeUnit* first = listUnit.front();
    for (int i = 0; i < count; ++i) {
        const CubeUnit* k = listUnit[static_cast<size_t>(i)];
        cells[static_cast<size_t>(i)] = {k->indexRow - first->indexRow, k->indexCol - first->indexCol};
    }
    return rules::Footprint(cells.data(), count, game->board);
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
    std::vector<std::string> rows(static_cast<size_t>(std::max(numberRow, 0)), std::string(static_cast<size_t>(std::max(numberCol, 0)), '.'));
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c)
            if (const CubeUnit* cube = grid(r, c)) {
                const int id = cube->myData.ID;
                rows[static_cast<size_t>(r)][static_cast<size_t>(c)] = id >= 0 && id <= 9 ? static_cast<char>('0' + id) : '?';
            }
    return rows;
}

}  // namespace tessera
