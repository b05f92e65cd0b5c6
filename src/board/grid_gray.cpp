// The board turning gray block by block when the game is over.
#include <cassert>
#include <utility>
#include <vector>

#include "board/color_control.hpp"
#include "board/cube_unit.hpp"
#include "board/grid.hpp"

namespace tessera {

Routine Grid::StartGrayScale(bool /*isGrayIn*/) {
    std::vector<std::pair<int, int>> cells;
    cells.reserve(static_cast<size_t>(numberRow) * static_cast<size_t>(numberCol));
    for (int r = 0; r < numberRow; ++r)
        for (int c = 0; c < numberCol; ++c) cells.emplace_back(r, c);
    while (!cells.empty()) {
        const int index = Random::Range(0, static_cast<int>(cells.size()));
        const auto [r, c] = cells[static_cast<size_t>(index)];
        cells.erase(cells.begin() + index);
        // Empty cells leave the list without a pause, so the pace is one block per waitUnit.
        if (CubeUnit* block = grid(r, c)) {
            const int gray = GetRandGray();
            if (gray > 0) StartCoroutine(GrayBlock(block, gray));
            co_await WaitForSeconds(waitUnit);
        }
    }
}

void Grid::GrayScaleMap(bool isGrayIn) { StartCoroutine(StartGrayScale(isGrayIn)); }

Routine Grid::GrayBlock(CubeUnit* unit, int targetGray) {
    assert(targetGray >= 1 && targetGray < ColorControl::kGrayLevels && "gray levels run from 1 to 4");
    for (int g = 1; g <= targetGray; ++g) {
        unit->SetSprite(colorCtr->GetSprite(unit->myData.ID, g));
        if (g < targetGray) co_await WaitForSeconds(durationGrayStep);
    }
}

}  // namespace tessera
