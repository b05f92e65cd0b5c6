// Decoding shape grids, building pieces from the block pool, the pool's order, and finding a
// kind by its saved name.
#include <gtest/gtest.h>

#include "board/game_define.hpp"
#include "pieces/tray_fixture.hpp"

namespace tessera::testing {
namespace {

using PattemCreaterTest = TrayTest;

// Marks each listed index in a grid of `length` entries. The write is unchecked, so every index
// must be below `length`; the default of 10 covers two rows of five, and the shapes that reach a
// third row pass 15.
std::vector<bool> GridWith(std::initializer_list<int> cells, size_t length = 10) {
    std::vector<bool> grid(length, false);
    for (int j : cells) grid[static_cast<size_t>(j)] = true;
    return grid;
}

// Index j becomes row j / 5 and column j % 5, so 12 gives {2, 2}. Cells keep their place in the
// grid: 7, 8, 12 starts at {1, 2} and is not shifted to the origin.
TEST(PattemCreaterDecode, ReadsRowsOfFiveFromTheBottomInIndexOrder) {
    struct Case {
        std::vector<bool> grid;
        std::vector<Vec2> cells;
    };
    const Case cases[] = {
        {GridWith({0, 1, 5}), {{0, 0}, {0, 1}, {1, 0}}},
        {GridWith({7, 8, 12}, 15), {{1, 2}, {1, 3}, {2, 2}}},
        {GridWith({4, 9, 14}, 15), {{0, 4}, {1, 4}, {2, 4}}},
        {GridWith({5}, 7), {{1, 0}}},  // a length that is not a multiple of five
        {GridWith({}), {}},
    };
    for (const Case& tc : cases) EXPECT_EQ(PattemCreater::Decode(tc.grid), tc.cells);
}

// A block's position is the given point plus its decoded column and row times the scale. Cell 7 is
// {1, 2}, so from (1, 2) at scale 0.5 it lands at (2, 2.5), and cell 13, {2, 3}, at (2.5, 3).
TEST_F(PattemCreaterTest, APieceStartsAtItsFirstCellAndSharesOneColour) {
    PattemTableObj table;
    table.listPattemsInfor = {{Types::O0, GridWith({0})}, {Types::Z0, GridWith({7, 8, 12, 13}, 15)}};
    table.levelData = {{Level::Level_1, 1, {1, 1}}};
    PattemCreater* custom = nullptr;
    {
        SceneBuild build(scene);
        custom = scene.CreateObject("Custom")->AddComponent<PattemCreater>();
        // Borrowing the fixture's block template lets this second creater differ only in its
        // table, which has just the two kinds needed here.
        custom->cubeTemplate = creater->cubeTemplate;
        custom->pattemDataSave = &table;
    }
    // The counter picks the next colour and moves on once per piece, not once per block: the four
    // Z0 blocks share 5, the next piece gets 6 and the one after it 0.
    colors->count = 5;
    const float s = 0.5f;
    const std::vector<CubeUnit*> piece = custom->Create(Types::Z0, {1, 2}, s);
    ASSERT_EQ(piece.size(), 4u);
    EXPECT_EQ(piece[0]->transform()->position(), Vector3(1 + 2 * s, 2 + s, 0));
    EXPECT_EQ(piece[3]->transform()->position(), Vector3(1 + 3 * s, 2 + 2 * s, 0));
    for (CubeUnit* cube : piece) {
        EXPECT_EQ(cube->thisType, Types::Z0);
        EXPECT_EQ(cube->myData.ID, 5);
        EXPECT_EQ(cube->scale, s);
        EXPECT_EQ(cube->transform()->localScale, Vector3(s, s, s));
    }
    // These hold the decoded cell within the shape grid, not a cell of the board.
    EXPECT_EQ(piece[0]->indexRow, 1);
    EXPECT_EQ(piece[0]->indexCol, 2);
    EXPECT_EQ(custom->Create(Types::O0, {0, 0}, 1).front()->myData.ID, 6);
    EXPECT_EQ(custom->CreatePattem(Types::O0, {0, 0}, 1).front()->myData.ID, 0);  // the palette wraps
    // A kind that the table does not list is an error, not an empty piece.
    EXPECT_THROW(custom->Create(Types::T0, {0, 0}, 1), PattemTableError);
}

// The block returned last comes out first. Parking happens on return, but the colour is restored
// when the block is taken again, so an idle block can still be transparent.
TEST_F(PattemCreaterTest, ThePoolIsLastInFirstOutAndGivesBlocksBackOpaque) {
    ASSERT_TRUE(creater->listCube.empty());
    CubeUnit* a = creater->GetCube();
    CubeUnit* b = creater->GetCube();
    EXPECT_NE(a, b);
    a->SetAlpha(GameDefine::pattemDarkAlpha);
    b->SetAlpha(0);
    creater->SetCube(a);
    creater->SetCube(b);
    EXPECT_EQ(b->transform()->position(), PattemCreater::kParkedPosition);
    EXPECT_EQ(b->render->color.a, 0);  // still as it was while idle
    EXPECT_EQ(creater->GetCube(), b);
    EXPECT_EQ(b->render->color, Color::white());
    EXPECT_EQ(creater->GetCube(), a);
    EXPECT_EQ(a->render->color, Color::white());
    // Both returned blocks are out again, so an empty pool has to make a new one.
    CubeUnit* fresh = creater->GetCube();
    EXPECT_NE(fresh, a);
    EXPECT_NE(fresh, b);
}

// A reused block carries over the colour ID and row of its previous use. Callers that care about
// those fields must set them after taking the block.
TEST_F(PattemCreaterTest, CreateABlockScalesAndPlacesButKeepsTheRest) {
    CubeUnit* cube = creater->GetCube();
    cube->myData = {nullptr, 3};
    cube->row = 6;
    creater->SetCube(cube);
    CubeUnit* again = creater->CreateABlock({2, 5}, 0.8f);
    ASSERT_EQ(again, cube);
    EXPECT_EQ(again->transform()->position(), Vector3(2, 5, 0));
    EXPECT_EQ(again->transform()->localScale, Vector3(0.8f, 0.8f, 0.8f));
    EXPECT_EQ(again->myData.ID, 3);
    EXPECT_EQ(again->row, 6);
}

// The match is case sensitive and does not trim. An unknown name falls back to O0, so the result
// alone does not tell a bad name from O0 itself.
TEST_F(PattemCreaterTest, KindsAreFoundByTheirExactName) {
    const std::pair<const char*, Types> cases[] = {{"LB0", Types::LB0}, {"New4", Types::New4}, {"O2", Types::O2},
                                                   {"lb0", Types::O0},  {"", Types::O0},       {"LB0 ", Types::O0},
                                                   {"X9", Types::O0}};
    for (auto [name, type] : cases) EXPECT_EQ(creater->GetTypeFromString(name), type) << '"' << name << '"';
}

}  // namespace
}  // namespace tessera::testing
