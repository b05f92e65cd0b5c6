// The piece factory and the one block pool: every block of the game comes from here and comes
// back here. Blocks are never destroyed; an idle block is parked out of view.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "board/vec2.hpp"
#include "board/sprite_data.hpp"
#include "game/block_pool.hpp"
#include "pieces/pattem_table_obj.hpp"
#include "platform/engine.hpp"

namespace tessera {

class CubeUnit;

class PattemCreater : public Component, public BlockPool {
public:
    /// Where idle blocks wait.
    static constexpr Vector3 kParkedPosition = {0, -100, 0};

    /// One block; an instance carries a CubeUnit.
    Prefab cubeTemplate;
    /// Idle blocks, reused last in, first out.
    std::vector<CubeUnit*> listCube;
    /// The catalogue asset.
    const PattemTableObj* pattemDataSave = nullptr;
    /// The catalogue, taken from the asset at creation.
    std::vector<PattemInfor> listPattemsInfor;
    /// Each kind's cell offsets (row, column), in increasing grid index.
    std::map<Types, std::vector<Vec2>> dataInfor;

    /// Checks the asset (PattemTableError names what is wrong) and decodes its shapes.
    void Awake() override;

    /// A piece of kind `thisType` in one colour, its cell (0, 0) at `pos`, cells `scale` wide.
    /// The first block is the shape's lowest-row, leftmost cell: the piece's anchor.
    std::vector<CubeUnit*> Create(Types thisType, Vector2 pos, float scale);
    /// The same as Create; the saved game builds its tray with it.
    std::vector<CubeUnit*> CreatePattem(Types type, Vector2 pos, float scale);
    /// A piece as Create makes it, in the colour `colour` (a dealt piece's colour comes with the deal).
    std::vector<CubeUnit*> CreateInColour(Types type, Vector2 pos, float scale, SpriteData colour);
    /// One block scaled to `scale` at `pos`; sprite, kind and cells are the caller's to set.
    CubeUnit* CreateABlock(Vector2 pos, float scale) override;
    /// A block from the pool (made when the pool is empty), fully opaque.
    CubeUnit* GetCube() override;
    /// Gives `cube` back to the pool and parks it.
    void SetCube(CubeUnit* cube) override;
    /// The catalogue kind named exactly `text`, or `O0`.
    Types GetTypeFromString(std::string_view text) const;

    /// The cell offsets of a shape grid read as rows of 5 from the bottom up.
    static std::vector<Vec2> Decode(const std::vector<bool>& grid);
};

}  // namespace tessera
