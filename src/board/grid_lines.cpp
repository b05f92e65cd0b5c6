// Full lines: the preview while a piece hovers, the clearing and scoring after a drop, the
// tutorial's line tests and the partial wipe of the board.
#include <algorithm>

#include "board/cube_unit.hpp"
#include "board/game_define.hpp"
#include "board/grid.hpp"
#include "board/in_game_script.hpp"
#include "board/score_ctr.hpp"
#include "game/main_canvas.hpp"
#include "game/main_obj_control.hpp"

namespace tessera {
namespace {
constexpr double kWipeStep = 0.03;  // seconds between two blocks of DeleteSomeBlock
constexpr int kWipePercent = 70;
}  // namespace

bool Grid::IsInListTest(int r, int c, const std::vector<CubeUnit*>& listUnit, int mainRow, int mainCol) const {
    const CubeUnit* first = listUnit.front();
    return std::any_of(listUnit.begin(), listUnit.end(), [&](const CubeUnit* k) {
        return mainRow + k->indexRow - first->indexRow == r && mainCol + k->indexCol - first->indexCol == c;
    });
}

bool Grid::isColFullTest(int col, const std::vector<CubeUnit*>& listUnit, int mainRow, int mainCol) const {
    for (int r = 0; r < numberRow; ++r)
        if (!grid(r, col) && !IsInListTest(r, col, listUnit, mainRow, mainCol)) return false;
    return true;
}

bool Grid::isRowFullTest(int row, const std::vector<CubeUnit*>& listUnit, int mainRow, int mainCol) const {
    for (int c = 0; c < numberCol; ++c)
        if (!grid(row, c) && !IsInListTest(row, c, listUnit, mainRow, mainCol)) return false;
    return true;
}

void Grid::CheckGridFillTest(const std::vector<CubeUnit*>& listUnit, int mainRow, int mainCol, SpriteData data,
                             float /*normalScale*/) {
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
    listFill.clear();
}

void Grid::ClearListFill() { listFill.clear(); }

bool Grid::IsInList(int r, int c, const std::vector<CubeUnit*>& newCubeUnit) const {
    return std::any_of(newCubeUnit.begin(), newCubeUnit.end(),
                       [r, c](const CubeUnit* k) { return k->row == r && k->col == c; });
}

bool Grid::IsInListInt(int value, const std::vector<int>& listInt) {
    return std::find(listInt.begin(), listInt.end(), value) != listInt.end();
}

bool Grid::isColFull(int col, const std::vector<CubeUnit*>& newCubeUnit) const {
    for (int r = 0; r < numberRow; ++r)
        if (!grid(r, col) && !IsInList(r, col, newCubeUnit)) return false;
    return true;
}

bool Grid::isRowFull(int row, const std::vector<CubeUnit*>& newCubeUnit, const std::vector<int>& listColDeleted) const {
    for (int c = 0; c < numberCol; ++c)
        if (!grid(row, c) && !IsInList(row, c, newCubeUnit) && !IsInListInt(c, listColDeleted)) return false;
    return true;
}

CubeUnit* Grid::GetOneInCol(int c, const std::vector<CubeUnit*>& newCubeUnit) const {
    const auto found = std::find_if(newCubeUnit.begin(), newCubeUnit.end(), [c](const CubeUnit* k) { return k->col == c; });
    return found != newCubeUnit.end() ? *found : newCubeUnit.front();
}

CubeUnit* Grid::GetOneInRow(int r, const std::vector<CubeUnit*>& newCubeUnit) const {
    const auto found = std::find_if(newCubeUnit.begin(), newCubeUnit.end(), [r](const CubeUnit* k) { return k->row == r; });
    return found != newCubeUnit.end() ? *found : newCubeUnit.front();
}

void Grid::TakeForVanish(int r, int c, const std::vector<CubeUnit*>& newCubeUnit, std::vector<unitWait>& out) {
    CubeUnit*& cell = grid(r, c);
    if (!cell) return;
    out.push_back({cell, !IsInList(r, c, newCubeUnit)});
    cell = nullptr;
}

void Grid::DeleteOneCol(int col, int thisRow, const std::vector<CubeUnit*>& newCubeUnit, bool isUp, float timeWait) {
    std::vector<unitWait> vanish;
    if (isUp)
        for (int r = thisRow; r < numberRow; ++r) TakeForVanish(r, col, newCubeUnit, vanish);
    else
        for (int r = thisRow - 1; r >= 0; --r) TakeForVanish(r, col, newCubeUnit, vanish);
    StartCoroutine(DeleteList(std::move(vanish), timeWait));
}

void Grid::DeleteOneRow(int row, int thisCol, const std::vector<CubeUnit*>& newCubeUnit, bool isUp, float timeWait) {
    std::vector<unitWait> vanish;
    if (isUp)
        for (int c = thisCol; c < numberCol; ++c) TakeForVanish(row, c, newCubeUnit, vanish);
    else
        for (int c = thisCol - 1; c >= 0; --c) TakeForVanish(row, c, newCubeUnit, vanish);
    StartCoroutine(DeleteList(std::move(vanish), timeWait));
}

void Grid::deleteCol(int col, const std::vector<CubeUnit*>& newCubeUnit, float timeWait) {
    const int thisRow = GetOneInCol(col, newCubeUnit)->row;
    DeleteOneCol(col, thisRow, newCubeUnit, true, timeWait);
    DeleteOneCol(col, thisRow, newCubeUnit, false, timeWait);
}

void Grid::deleteRow(int row, const std::vector<CubeUnit*>& newCubeUnit, float timeWait) {
    const int thisCol = GetOneInRow(row, newCubeUnit)->col;
    DeleteOneRow(row, thisCol, newCubeUnit, true, timeWait);
    DeleteOneRow(row, thisCol, newCubeUnit, false, timeWait);
}

Vector2 Grid::CenterOfList(const std::vector<Vector2>& listFill) {
    Vector2 sum;
    for (const Vector2& p : listFill) sum = sum + p;
    return sum / static_cast<float>(listFill.size());
}

namespace {
void AppendPositions(const std::vector<CubeUnit*>& newCubeUnit, bool inColumn, int line, std::vector<Vector2>& out) {
    for (const CubeUnit* k : newCubeUnit)
        if ((inColumn ? k->col : k->row) == line) out.emplace_back(static_cast<float>(k->col), static_cast<float>(k->row));
}
}  // namespace

void Grid::CheckGrid(const std::vector<CubeUnit*>& newCubeUnit, float timeWait, bool& isCollect) {
    std::vector<Vector2> positions;
    std::vector<int> listColDeleted;
    int numberLine = 0;
    for (int c = 0; c < numberCol; ++c) {
        if (!isColFull(c, newCubeUnit)) continue;
        AppendPositions(newCubeUnit, true, c, positions);
        deleteCol(c, newCubeUnit, timeWait);
        ++numberLine;
        listColDeleted.push_back(c);
    }
    for (int r = 0; r < numberRow; ++r) {
        if (!isRowFull(r, newCubeUnit, listColDeleted)) continue;
        AppendPositions(newCubeUnit, false, r, positions);
        deleteRow(r, newCubeUnit, timeWait);
        ++numberLine;
    }
    const int numberUnit = static_cast<int>(newCubeUnit.size());
    InGameScript* display = MainCanvas::Main()->inGameScript;
    if (numberLine == 0) {
        display->SetNewScore(0, numberUnit);
        return;
    }
    const int points = GameDefine::GetScore(numberLine);
    isCollect = true;
    ClearListFill();
    MainObjControl::Instant()->scoreCtr->ShowText(CenterOfList(positions), points, numberLine,
                                                  newCubeUnit.front()->myData.ID);
    display->SetNewScore(points, numberUnit);
}

Routine Grid::DeleteList(std::vector<unitWait> newCubeUnitWait, float timeWait) {
    co_await WaitForSeconds(waitDelete + timeWait);
    for (const unitWait& entry : newCubeUnitWait) {
        if (entry.isWait) co_await WaitForSeconds(waitPerUnit);
        entry.unit->Effect();
    }
}

bool Grid::IsRowFillWith(int r, int c) const {
    for (int col = 0; col < numberCol; ++col)
        if (!grid(r, col) && col != c) return false;
    return true;
}

bool Grid::IsColFillWith(int r, int c) const {
    for (int row = 0; row < numberRow; ++row)
        if (!grid(row, c) && row != r) return false;
    return true;
}

void Grid::DeleteSomeBlock() {
    std::vector<CubeUnit*> candidates;
    for (int r = 0; r < numberRow; ++r)
        for (int c = 0; c < numberCol; ++c)
            if (CubeUnit* cube = grid(r, c)) candidates.push_back(cube);
    const size_t wiped = candidates.size() * kWipePercent / 100;
    std::vector<CubeUnit*> vanish;
    for (size_t i = 0; i < wiped && !candidates.empty(); ++i) {
        const auto pick = static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())));
        CubeUnit* cube = candidates[pick];
        vanish.push_back(cube);
        grid(cube->row, cube->col) = nullptr;
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    StartCoroutine(DeleteListEffect(std::move(vanish)));
}

Routine Grid::DeleteListEffect(std::vector<CubeUnit*> listBlockDelete) {
    for (CubeUnit* cube : listBlockDelete) {
        cube->Effect();
        co_await WaitForSeconds(kWipeStep);
    }
}

}  // namespace tessera
