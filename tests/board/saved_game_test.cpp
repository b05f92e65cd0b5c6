// The saved game's text: what a written game reads back as, and which texts are refused whole.
#include <gtest/gtest.h>

#include "board/saved_game.hpp"

namespace tessera {
namespace {

constexpr const char* kExample = "2-9-0-9-9-5-+123+L0-1++I1-3+4";

TEST(SavedGame, ReadsTheTwoByThreeExample) {
    const std::optional<SavedGame> game = ParseSavedGame(kExample, 2, 3, 8);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->cells, (std::vector<int>{2, 9, 0, 9, 9, 5}));
    EXPECT_TRUE(game->HasBlock(0, 0, 3));
    EXPECT_FALSE(game->HasBlock(0, 1, 3));
    EXPECT_TRUE(game->HasBlock(1, 2, 3));
    EXPECT_EQ(game->score, 123);
    ASSERT_TRUE(game->slots[0]);
    EXPECT_EQ(game->slots[0]->kind, "L0");
    EXPECT_EQ(game->slots[0]->turns, 1);
    EXPECT_FALSE(game->slots[1]);
    ASSERT_TRUE(game->slots[2]);
    EXPECT_EQ(game->slots[2]->kind, "I1");
    EXPECT_EQ(game->slots[2]->turns, 3);
    EXPECT_EQ(game->count, 4);
}

TEST(SavedGame, WritesWhatItReads) {
    EXPECT_EQ(FormatSavedGame(*ParseSavedGame(kExample, 2, 3, 8)), kExample);
    SavedGame empty;
    empty.cells = {9, 9};
    EXPECT_EQ(FormatSavedGame(empty), "9-9-+0++++0");
}

TEST(SavedGame, ValuesFromNineUpAreEmptyCellsAndUnknownKindsAreKept) {
    const std::optional<SavedGame> game = ParseSavedGame("12-0-+0+Q7-0+++1", 1, 2, 8);
    ASSERT_TRUE(game);
    EXPECT_FALSE(game->HasBlock(0, 0, 2));
    EXPECT_TRUE(game->HasBlock(0, 1, 2));
    EXPECT_EQ(game->slots[0]->kind, "Q7");
}

class DamagedText : public ::testing::TestWithParam<const char*> {};

TEST_P(DamagedText, IsRefusedWhole) { EXPECT_FALSE(ParseSavedGame(GetParam(), 2, 3, 8)) << GetParam(); }

INSTANTIATE_TEST_SUITE_P(SavedGame, DamagedText,
                         ::testing::Values("",                                         // nothing at all
                                           "2-9-0-9-9-5-+123+L0-1++I1-3",              // five fields
                                           "2-9-0-9-9-5-+123+L0-1++I1-3+4+7",          // seven fields
                                           "2-9-0-9-9-+123+L0-1++I1-3+4",              // a cell short
                                           "2-9-0-9-9-5-1-+123+L0-1++I1-3+4",          // a cell too many
                                           "2-9-0-9-9-5+123+L0-1++I1-3+4",             // last cell unterminated
                                           "2-9--9-9-5-+123+L0-1++I1-3+4",             // an empty cell value
                                           "2-x-0-9-9-5-+123+L0-1++I1-3+4",            // a cell not a number
                                           "2-9-0-9-9-5-+12a+L0-1++I1-3+4",            // score not a number
                                           "2-9-0-9-9-5-+-5+L0-1++I1-3+4",             // negative score
                                           "2-9-0-9-9-5-+ 123+L0-1++I1-3+4",           // a space
                                           "2-9-0-9-9-5-+1234567890+L0-1++I1-3+4",     // huge score
                                           "2-9-0-9-9-5-+123+L0-1++I1-3+99999999999",  // huge deal count
                                           "2-9-0-9-9-5-+123+L0-1++I1-3+",             // no deal count
                                           "2-9-0-9-9-5-+123+L0++I1-3+4",              // a slot without turns
                                           "2-9-0-9-9-5-+123+L0-++I1-3+4",             // empty turns
                                           "2-9-0-9-9-5-+123+L0-1-2++I1-3+4",          // turns not a number
                                           "2-9-0-9-9-5-+123+L0-4++I1-3+4",            // a fifth quarter turn
                                           "2-9-0-9-9-8-+123+L0-1++I1-3+4"));          // 8: no such colour here

}  // namespace
}  // namespace tessera
