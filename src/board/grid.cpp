// Board set-up and the placement queries.
#include "board/grid.hpp"

#include <algorithm>
#include <array>

#include "board/cube_unit.hpp"
#include "game/main_obj_control.hpp"
#include "pieces/pattem_creater.hpp"

namespace tessera {
namespace {

// The cells of a piece relative to its anchor, read once per scan, so that the scan's inner loop
// reads only the board. Anchors are limited to those that keep the whole piece on the board:
// every other anchor fails the fit test's bounds check anyway, so the fitting anchors and their
// row-major order are the same as when every cell is tried.
class Footprint {
public:
    static constexpr size_t kMaxCells = 32;

    Footprint(const std::vector<CubeUnit*>& piece, int boardCols) {
        const CubeUnit* first = piece.front();
        for (const CubeUnit* k : piece) {
            const int dr = k->indexRow - first->indexRow;
            const int dc = k->indexCol - first->indexCol;
            minR = std::min(minR, dr);
            maxR = std::max(maxR, dr);
            minC = std::min(minC, dc);
            maxC = std::max(maxC, dc);
            if (count < kMaxCells) delta[count] = dr * boardCols + dc;
            ++count;
        }
    }
    bool usable() const { return count <= kMaxCells; }
    bool FitsAt(const CubeUnit* const* cells, int base) const {
        for (size_t k = 0; k < count; ++k)
            if (cells[base + delta[k]]) return false;
        return true;
    }

    int minR = 0, maxR = 0, minC = 0, maxC = 0;

private:
    std::array<int, kMaxCells> delta;
    size_t count = 0;
};

}  // namespace

void Grid::Preload() {
    grid = CellArray<CubeUnit*>(numberRow, numberCol);
    listFill.clear();
    pattemCreater = MainObjControl::Instant()->pattemCreater;
    colorCtr = MainObjControl::Instant()->colorControl;
}

bool Grid::InvalidPoint(const std::vector<CubeUnit*>& listUnit, int row, int col) const {
    const CubeUnit* first = listUnit.front();
    for (const CubeUnit* k : listUnit) {
        const int r = row + k->indexRow - first->indexRow;
        const int c = col + k->indexCol - first->indexCol;
        if (OutOfBoard(r, c) || grid(r, c)) return true;
    }
    return false;
}

int Grid::CountFits(const std::vector<CubeUnit*>& listUnit, int enough, Vec2* first) const {
    const int rows = grid.rows();
    const int cols = grid.cols();
    int found = 0;
    const Footprint piece(listUnit, cols);
    if (!piece.usable()) {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                if (InvalidPoint(listUnit, r, c)) continue;
                if (found++ == 0 && first) *first = Vec2(r, c);
                if (found >= enough) return found;
            }
        return found;
    }
    const CubeUnit* const* cells = grid.data();
    for (int r = -piece.minR; r < rows - piece.maxR; ++r)
        for (int c = -piece.minC; c < cols - piece.maxC; ++c) {
            if (!piece.FitsAt(cells, r * cols + c)) continue;
            if (found++ == 0 && first) *first = Vec2(r, c);
            if (found >= enough) return found;
        }
    return found;
}

bool Grid::InvalidPlacePattem(const std::vector<CubeUnit*>& listUnit) const { return CountFits(listUnit, 1, nullptr) == 0; }

Vec2 Grid::GetPlacePattem(const std::vector<CubeUnit*>& listUnit) const {
    Vec2 place;
    CountFits(listUnit, 1, &place);
    return place;
}

Vector2 Grid::PosValidPattem(const std::vector<CubeUnit*>& listUnit) const {
    const Vec2 place = GetPlacePattem(listUnit);
    return {static_cast<float>(place.C), static_cast<float>(place.R)};
}

bool Grid::ValidPlaceMoreThanOne(const std::vector<CubeUnit*>& listUnit) const { return CountFits(listUnit, 2, nullptr) >= 2; }

bool Grid::IsEmptyGrid() const {
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c)
            if (grid(r, c)) return false;
    return true;
}

void Grid::SetAllBlock() {
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c)
            if (CubeUnit*& cell = grid(r, c)) {
                pattemCreater->SetCube(cell);
                cell = nullptr;
            }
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
