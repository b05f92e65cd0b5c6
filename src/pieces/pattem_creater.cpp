// Decoding the catalogue, building pieces and the block pool.
#include "pieces/pattem_creater.hpp"

#include <cassert>

#include "board/color_control.hpp"
#include "board/cube_unit.hpp"
#include "board/game_define.hpp"
#include "game/main_obj_control.hpp"

namespace tessera {

// Turns the catalogue into block pieces. Awake validates the asset and decodes each shape into
// cell offsets, which the create methods then look up by kind, so it must run before a piece is
// built. A faulty asset is logged and the error thrown on, before any shape is decoded.
void PattemCreater::Awake() {
    assert(pattemDataSave && "PattemCreater needs its catalogue asset");
    try {
        pattemDataSave->Validate();
    } catch (const PattemTableError& e) {
        Log::Error(e.what());
        throw;
    }
    listPattemsInfor = pattemDataSave->listPattemsInfor;
    for (const PattemInfor& entry : listPattemsInfor) dataInfor.emplace(entry.type, Decode(entry.grid));
}

// Entry 7 becomes row 7 / 5 = 1, column 7 % 5 = 2. Walking the grid in index order puts the lowest
// row's leftmost cell first, which makes it the piece's anchor.
std::vector<Vec2> PattemCreater::Decode(const std::vector<bool>& grid) {
    std::vector<Vec2> cells;
    for (size_t j = 0; j < grid.size(); ++j)
        if (grid[j]) cells.emplace_back(static_cast<int>(j) / kPattemGridWidth, static_cast<int>(j) % kPattemGridWidth);
    return cells;
}

std::vector<CubeUnit*> PattemCreater::Create(Types thisType, Vector2 pos, float scale) {
    return CreateInColour(thisType, pos, scale, MainObjControl::Instant()->colorControl->GetRandSpriteData());
}

std::vector<CubeUnit*> PattemCreater::CreateInColour(Types thisType, Vector2 pos, float scale, SpriteData colour) {
    const auto found = dataInfor.find(thisType);
    // Thrown before any block is taken from the pool, so a failed call leaves no block behind.
    if (found == dataInfor.end())
        throw PattemTableError("piece catalogue has no kind " + std::string(TypeName(thisType)));
    std::vector<CubeUnit*> piece;
    piece.reserve(found->second.size());
    for (const Vec2& cell : found->second) {
        CubeUnit* cube = GetCube();
        piece.push_back(cube);
        cube->thisType = thisType;
        cube->SetSprite(colour);
        cube->transform()->localScale = Vector3::one() * scale;
        // Columns run along x and rows along y: with pos (2, 1) and scale 0.5, the cell at row 1,
        // column 2 lands at (3, 1.5).
        cube->transform()->SetPosition(
            {pos.x + static_cast<float>(cell.C) * scale, pos.y + static_cast<float>(cell.R) * scale, 0});
        cube->scale = scale;
        cube->indexRow = cell.R;
        cube->indexCol = cell.C;
    }
    return piece;
}

std::vector<CubeUnit*> PattemCreater::CreatePattem(Types type, Vector2 pos, float scale) {
    return Create(type, pos, scale);
}

Types PattemCreater::GetTypeFromString(std::string_view text) const {
    for (const PattemInfor& entry : listPattemsInfor)
        if (TypeName(entry.type) == text) return entry.type;
    return Types::O0;
}

}  // namespace tessera
