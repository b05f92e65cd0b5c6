// The piece factory: the catalogue's shapes made into pieces of blocks from the one block pool,
// which it keeps.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "board/block_pool.hpp"
#include "board/sprite_data.hpp"
#include "board/vec2.hpp"
#include "pieces/pattem_table_obj.hpp"
#include "platform/engine.hpp"

namespace tessera {

class CubeUnit;

class PattemCreater : public BlockPool {
public:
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
    /// The catalogue kind named exactly `text`, or `O0`.
    Types GetTypeFromString(std::string_view text) const;

    /// The cell offsets of a shape grid read as rows of 5 from the bottom up.
    static std::vector<Vec2> Decode(const std::vector<bool>& grid);
};

}  // namespace tessera
