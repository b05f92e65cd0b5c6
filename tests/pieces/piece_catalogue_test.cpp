// The shipped catalogue: every kind once, the shapes other parts of the game count on, and
// weight rows that always leave a one-cell piece to deal.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "pieces/pattem_creater.hpp"
#include "scene/piece_catalogue.hpp"

namespace tessera {
namespace {

using Shape = std::set<std::pair<int, int>>;

// Returns the kind's cells as (row, column) pairs in a set, so the comparisons below do not depend
// on the order of decoding.
Shape Cells(Types type) {
    for (const PattemInfor& entry : scene::PieceCatalogue().listPattemsInfor)
        if (entry.type == type) {
            Shape shape;
            for (const Vec2& v : PattemCreater::Decode(entry.grid)) shape.insert({v.R, v.C});
            return shape;
        }
    // The failure is recorded without stopping the test, and the caller goes on with an empty
    // shape.
    ADD_FAILURE() << "no kind " << TypeName(type);
    return {};
}

// The shape moved so that its lowest row and leftmost column are 0.
Shape Normalised(const Shape& shape) {
    // The starting values only need to be larger than any coordinate; an empty shape stays empty,
    // since neither loop runs.
    int r0 = 1000, c0 = 1000;
    for (auto [r, c] : shape) r0 = std::min(r0, r), c0 = std::min(c0, c);
    Shape out;
    for (auto [r, c] : shape) out.insert({r - r0, c - c0});
    return out;
}

Shape Turned(const Shape& shape) {
    Shape out;
    // A quarter turn makes the rows negative, so the result is moved back to zero before it is
    // compared. The bar (0, 0), (0, 1), (0, 2) becomes rows 0, -1, -2 and then 2, 1, 0 in column
    // 0.
    for (auto [r, c] : shape) out.insert({-c, r});
    return Normalised(out);
}

TEST(PieceCatalogue, ListsEverySixteenKindsOnceAndPassesItsChecks) {
    const PattemTableObj& table = scene::PieceCatalogue();
    EXPECT_NO_THROW(table.Validate());
    ASSERT_EQ(table.listPattemsInfor.size(), static_cast<size_t>(kTypesCount));
    // Entry i must hold the kind with value i, because a kind's value is also used as its position
    // in a weight row, as in the last test here.
    for (int i = 0; i < kTypesCount; ++i) EXPECT_EQ(table.listPattemsInfor[i].type, static_cast<Types>(i));
}

TEST(PieceCatalogue, ShapesHaveTheRolesTheGameCountsOn) {
    EXPECT_EQ(Cells(Types::O0), (Shape{{0, 0}}));
    EXPECT_EQ(Cells(Types::O1), (Shape{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
    EXPECT_EQ(Cells(Types::I1), (Shape{{0, 0}, {0, 1}, {0, 2}}));
    Shape nine;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) nine.insert({r, c});
    EXPECT_EQ(Cells(Types::O2), nine);
    // A tray slot leaves O1 and I3 unturned, which is only right while a turn would not change
    // these shapes.
    for (Types never : {Types::O0, Types::O1, Types::I3})
        EXPECT_EQ(Turned(Cells(never)), Cells(never)) << TypeName(never) << " changes when turned";
}

TEST(PieceCatalogue, NoKindIsATurnOfAnotherAndEveryTurnFitsTheBoard) {
    std::map<Shape, Types> owner;
    for (int i = 0; i < kTypesCount; ++i) {
        const Types type = static_cast<Types>(i);
        Shape shape = Cells(type);
        // Shapes have to start at zero for the map below to work: turned shapes are moved there,
        // and an unshifted original would never match them.
        EXPECT_EQ(Normalised(shape), shape) << TypeName(type) << " does not start at row 0, column 0";
        for (int t = 0; t < 4; ++t) {
            // emplace keeps the first owner of a shape. A symmetric kind meets its own shape again
            // during the four turns, which is allowed; meeting another kind's shape is not.
            const auto [it, fresh] = owner.emplace(shape, type);
            EXPECT_TRUE(fresh || it->second == type) << TypeName(type) << " is a turn of " << TypeName(it->second);
            for (auto [r, c] : shape) EXPECT_TRUE(r < 5 && c < 5) << TypeName(type);
            shape = Turned(shape);
        }
    }
}

TEST(PieceCatalogue, AOneCellKindCanBeDrawnInEveryRowAndBulkyKindsGrow) {
    const PattemTableObj& table = scene::PieceCatalogue();
    ASSERT_GE(table.levelData.size(), 3u);
    ASSERT_LE(table.levelData.size(), 5u);
    const auto index = [](Types t) { return static_cast<size_t>(t); };
    // Entry 0 can be drawn even at weight 0 through its extra chance, but this asks for a real
    // weight. On a nearly full board the deal depends on a one-cell piece turning up.
    for (const LevelData& row : table.levelData) EXPECT_GT(row.weight[index(Types::O0)], 0) << "Count " << row.Count;
    const LevelData& first = table.levelData.front();
    const LevelData& last = table.levelData.back();
    // Only the first and last rows are compared, so the rows between them may rise or fall without
    // failing this test.
    for (Types bulky : {Types::O2, Types::LB0, Types::New1, Types::I3})
        EXPECT_GT(last.weight[index(bulky)], first.weight[index(bulky)]) << TypeName(bulky);
    EXPECT_LT(last.weight[index(Types::O0)], first.weight[index(Types::O0)]);
}

}  // namespace
}  // namespace tessera
