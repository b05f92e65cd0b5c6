// The weighted draw (its distribution on a seeded run), the choice of weight row by set number,
// and the checks that reject a broken catalogue when it is loaded.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "pieces/pattem_table_obj.hpp"
#include "platform/engine.hpp"

namespace tessera {
namespace {

using ::testing::HasSubstr;

// Chi-square statistic of `counts` against the draw's own odds: entry 0 has w0 + 1 chances,
// entry i > 0 has wi, out of sum + 1.
double ChiSquare(const std::vector<int32_t>& weights, const std::vector<int>& counts, int draws) {
    // The total starts at 1 for entry 0's extra chance. With weights (0, 3) it reaches 4, so 40000
    // draws should give 10000 and 30000.
    double total = 1;
    for (int32_t w : weights) total += w;
    double chi = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        const double expected = draws * (weights[i] + (i == 0 ? 1 : 0)) / total;
        // An entry without a chance would divide by zero below. It must never be drawn, and it
        // adds no term, which is why it also takes away one degree of freedom.
        if (expected == 0) {
            EXPECT_EQ(counts[i], 0) << "entry " << i << " has no chance";
            continue;
        }
        chi += (counts[i] - expected) * (counts[i] - expected) / expected;
    }
    return chi;
}

// Tallies how often each index comes up. The row must not be empty: an empty row still draws index
// 0, and the tally would have no entry for it.
std::vector<int> Draw(const std::vector<int32_t>& weights, int draws) {
    std::vector<int> counts(weights.size(), 0);
    for (int i = 0; i < draws; ++i) {
        const int k = PattemTableObj::RandomWeight(weights);
        EXPECT_GE(k, 0);
        EXPECT_LT(k, static_cast<int>(weights.size()));
        ++counts[static_cast<size_t>(k)];
    }
    return counts;
}

TEST(RandomWeight, DegenerateRowsAlwaysDrawTheirOnlyPossibleIndex) {
    // A fixed seed makes the draws, and so the statistic, the same on every run.
    Random::InitState(3);
    // With 5, 0, 0 all six chances belong to entry 0. With no weight at all, or no entries, the
    // one extra chance is still there and gives index 0.
    for (const std::vector<int32_t>& row : {std::vector<int32_t>{5, 0, 0}, {0, 0}, {}, {0}})
        for (int i = 0; i < 200; ++i) ASSERT_EQ(PattemTableObj::RandomWeight(row), 0);
}

TEST(RandomWeight, FollowsTheWeightsWithOneExtraChanceForEntryZero) {
    Random::InitState(11);
    const int draws = 40000;
    // (0, 3): entry 0 a quarter of the time. df 1: P(chi² > 10.83) = 0.001.
    const std::vector<int32_t> pair = {0, 3};
    EXPECT_LT(ChiSquare(pair, Draw(pair, draws), draws), 10.83);
    // A sixteen-entry row with zeros in the middle. df 14 (one entry has no chance): 36.12.
    const std::vector<int32_t> row = {12, 10, 2, 10, 10, 6, 0, 10, 6, 6, 2, 4, 2, 3, 6, 4};
    // The weights add up to 93, so the total is 94 and entry 0 expects 40000 * 13 / 94, about 5532
    // draws. A draw that left out the extra chance would expect 12 / 93 instead.
    EXPECT_LT(ChiSquare(row, Draw(row, draws), draws), 36.12);
}

TEST(RandomWeight, DoesNotChangeTheRowItDrawsFrom) {
    PattemTableObj table;
    table.listPattemsInfor = {{Types::O0, {true}}, {Types::O1, {true}}};
    table.levelData = {{Level::Level_1, 5, {1, 2}}};
    // Fifty draws in a row would let even a small change to the stored weights add up. The extra
    // chance for entry 0 must stay part of the draw and never be written to the table.
    for (int i = 0; i < 50; ++i) table.GetFixedRandomType(1);
    EXPECT_EQ(table.levelData[0].weight, (std::vector<int32_t>{1, 2}));
}

// A row serves the set numbers below its Count: 9 is below 10 and uses row 0, while 10 already
// uses row 1. When no Count is larger, as for 25 and 1000, the last row keeps serving.
TEST(PattemTableObj, WeightRowIsTheFirstWhoseCountExceedsTheSetNumber) {
    PattemTableObj table;
    table.listPattemsInfor = {{Types::O0, {true}}, {Types::I0, {true, true}}};
    table.levelData = {{Level::Level_1, 10, {5, 0}}, {Level::Level_2, 25, {0, 5}}};
    const std::pair<int, int> cases[] = {{-5, 0}, {1, 0}, {9, 0}, {10, 1}, {24, 1}, {25, 1}, {1000, 1}};
    // Comparing addresses shows that the row returned is the table's own and not a copy.
    for (auto [set, row] : cases) EXPECT_EQ(&table.RowFor(set), &table.levelData[row]) << "set " << set;
    // Row 1 draws entry 1 except for entry 0's one extra chance in six.
    Random::InitState(5);
    int second = 0;
    for (int i = 0; i < 600; ++i) second += table.GetFixedRandomType(30) == Types::I0;
    // Five chances in six of 600 draws is 500. The standard deviation is about 9, so the margin of
    // 45 is close to five of them.
    EXPECT_NEAR(second, 500, 45);
    // Set 3 uses row 0, whose weights 5, 0 leave every chance to entry 0.
    for (int i = 0; i < 100; ++i) ASSERT_EQ(table.GetFixedRandomType(3), Types::O0);
}

TEST(PattemTableObj, ABrokenCatalogueIsRejectedNamingTheFault) {
    const PattemInfor one = {Types::O0, {true}};
    const PattemInfor bar = {Types::I1, {true, true, true}};
    struct Case {
        const char* name;
        std::vector<PattemInfor> kinds;
        std::vector<LevelData> rows;
        const char* message;
    };
    // Each case has a single fault, so the message does not depend on the order of the checks. The
    // repeated kind, for example, comes with three weights, which keeps the row length right.
    const Case cases[] = {
        {"short row",
         {one, bar},
         {{Level::Level_1, 5, {1, 1}}, {Level::Level_2, 9, {1}}},
         "weight row 1 (Count 9) has 1 weights for 2 kinds"},
        {"long row", {one, bar}, {{Level::Level_1, 5, {1, 1, 1}}}, "weight row 0 (Count 5) has 3 weights for 2 kinds"},
        {"no rows", {one, bar}, {}, "levelData is empty"},
        {"kind twice", {one, bar, bar}, {{Level::Level_1, 5, {1, 1, 1}}}, "lists kind I1 twice"},
        {"kind without cells",
         {one, {Types::T0, {false, false}}},
         {{Level::Level_1, 5, {1, 1}}},
         "kind T0 has no cell"},
        {"negative weight", {one, bar}, {{Level::Level_1, 5, {1, -1}}}, "weight row 0 (Count 5) has a negative weight"},
        {"rows out of order",
         {one},
         {{Level::Level_1, 9, {1}}, {Level::Level_2, 5, {1}}},
         "weight row 1 (Count 5) comes after a larger Count"},
    };
    for (const Case& tc : cases) {
        PattemTableObj table;
        table.listPattemsInfor = tc.kinds;
        table.levelData = tc.rows;
        try {
            table.Validate();
            // Reached only when Validate returns normally. An exception of another type is not
            // caught here and fails the test by itself.
            ADD_FAILURE() << tc.name << " was accepted";
        } catch (const PattemTableError& e) {
            // A substring match leaves the rest of the message free to change. The row number
            // counts from zero, and the Count beside it helps to find the row in the catalogue.
            EXPECT_THAT(e.what(), HasSubstr(tc.message)) << tc.name;
        }
    }
}

}  // namespace
}  // namespace tessera
