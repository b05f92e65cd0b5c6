// The deal, moves on a game value and the end of a game.
#include <gtest/gtest.h>

#include "rules/fit.hpp"
#include "rules/tutorial.hpp"
#include "rules_fixture.hpp"

namespace tessera::rules {
namespace {

TEST(RulesDeal, WeightedDrawGivesIndexZeroOneExtraChance) {
    // Weights {2, 1}: r in 0..3; r <= 2 picks index 0 (three chances), r == 3 picks index 1.
    Stream stream(7);
    int zero = 0;
    const int draws = 40000;
    for (int i = 0; i < draws; ++i) zero += Rules::WeightedIndex({2, 1}, stream) == 0;
    EXPECT_NEAR(static_cast<double>(zero) / draws, 0.75, 0.01);
    EXPECT_EQ(Rules::WeightedIndex({}, stream), 0);
    EXPECT_EQ(Rules::WeightedIndex({0, 0, 5}, stream) != 1, true);
}

TEST(RulesDeal, RowForTheSetNumber) {
    const Rules rules(test::SmallConfig());
    EXPECT_EQ(rules.RowFor(1).count, 3);
    EXPECT_EQ(rules.RowFor(2).count, 3);
    EXPECT_EQ(rules.RowFor(3).count, 1000);
    EXPECT_EQ(rules.RowFor(5000).count, 1000);
}

TEST(RulesDeal, ASeedDealsTheSameSetsAndEverySetHasAFittingPieceAndNoTripleSquare) {
    const Rules rules(test::SmallConfig());
    for (uint64_t seed = 0; seed < 300; ++seed) {
        Game a(rules, seed), b(rules, seed);
        // A board where only single cells and short pieces fit, so many draws are refused.
        a.board = b.board = test::Draw(rules.EmptyBoard(), {"11111111", "11111111", "11111111", "11111111", "11111111",
                                                            "11111111", "11111111", "1111.1.."});
        a.DealSet();
        b.DealSet();
        ASSERT_EQ(a.tray, b.tray);
        EXPECT_EQ(a.count, 1);
        EXPECT_FALSE(a.NoPieceFits());
        int squares = 0;
        for (const Piece& p : a.tray) {
            squares += p.kind == 3;
            EXPECT_GE(p.turns, 0);
            EXPECT_LT(p.turns, 4);
            if (!rules.config().kinds[static_cast<size_t>(rules.IndexOf(p.kind))].turns) {
                EXPECT_EQ(p.turns, 0);
            }
        }
        EXPECT_LT(squares, 3);
    }
}

TEST(RulesDeal, ColoursFollowTheSequence) {
    const Rules rules(test::SmallConfig());
    Game game(rules, 99);
    game.DealSet();
    const int palette = rules.config().paletteSize;
    EXPECT_EQ(game.tray[1].colour, (game.tray[0].colour + 1) % palette);
    EXPECT_EQ(game.tray[2].colour, (game.tray[1].colour + 1) % palette);
}

TEST(RulesMoves, RefusalsLeaveTheGameAsItWas) {
    const Rules rules(test::SmallConfig());
    Game before(rules, 5);
    before.board.Put(0, 0, 2);
    before.tray = {Piece{1, 0, 0}, Piece{2, 0, 1}, Piece{}};
    struct Case {
        Move move;
        Refusal refusal;
    };
    const std::vector<Case> cases = {
        {{3, 1, 1}, Refusal::NoSuchSlot}, {{-1, 1, 1}, Refusal::NoSuchSlot}, {{2, 1, 1}, Refusal::EmptySlot},
        {{0, 0, 6}, Refusal::OffBoard},   {{0, -1, 0}, Refusal::OffBoard},   {{0, 0, 0}, Refusal::Occupied},
        {{1, 7, 0}, Refusal::OffBoard},
    };
    for (const Case& t : cases) {
        Game copy = before;
        EXPECT_EQ(copy.Apply(t.move), t.refusal) << t.move.slot << " " << t.move.row << "," << t.move.col;
        EXPECT_TRUE(copy.SameState(before));
    }
    Game copy = before;
    ASSERT_EQ(copy.Apply({0, 1, 0}), Refusal::None);
    EXPECT_EQ(copy.Apply({0, 2, 0}), Refusal::EmptySlot);
    EXPECT_EQ(copy.score, 3);
}

TEST(RulesMoves, ATrayPlayedEmptyDealsAndAStuckTrayEndsTheGame) {
    const Rules rules(test::SmallConfig());
    Game game(rules, 11);
    game.DealSet();
    for (int slot = 0; slot < kSlots; ++slot) {
        const std::optional<Cell> at = game.FirstFit(slot);
        ASSERT_TRUE(at);
        Outcome outcome;
        ASSERT_EQ(game.Apply({slot, at->r, at->c}, &outcome), Refusal::None);
        EXPECT_EQ(outcome.dealt, slot == kSlots - 1);
    }
    EXPECT_EQ(game.count, 2);
    EXPECT_EQ(game.record().groups.size(), 2u);

    // A chequered board over a row with one gap of three; a tray of a bar and two squares: after
    // the bar clears the row, no square fits.
    Game stuck(rules, 3);
    stuck.board = test::Draw(rules.EmptyBoard(), {"1.1.1.1.", ".1.1.1.1", "1.1.1.1.", ".1.1.1.1", "1.1.1.1.",
                                                  ".1.1.1.1", "1.1.1.1.", "11111..."});
    stuck.tray = {Piece{1, 0, 0}, Piece{3, 0, 0}, Piece{3, 0, 0}};
    Outcome outcome;
    ASSERT_EQ(stuck.Apply({0, 0, 5}, &outcome), Refusal::None);
    EXPECT_EQ(outcome.resolution.rows, Mask{1});
    EXPECT_FALSE(outcome.dealt);
    EXPECT_TRUE(outcome.over);
    EXPECT_EQ(stuck.Apply({1, 0, 0}), Refusal::GameOver);
}

TEST(RulesTutorial, BoardsAndTheirStricterRule) {
    const Rules rules(test::SmallConfig());
    Game game(rules, 1);
    game.LayOutTutorial(1);
    EXPECT_EQ(game.tray[1].kind, 1);
    // The bar lying in row 3's gap (columns 2 to 4) completes three columns: allowed.
    EXPECT_EQ(game.Check({1, 3, 2}, Mode::Tutorial), Refusal::None);
    // Anywhere else it fits but fills no last gap: refused in the tutorial, fine in a game.
    EXPECT_EQ(game.Check({1, 0, 5}, Mode::Tutorial), Refusal::TutorialRule);
    EXPECT_EQ(game.Check({1, 0, 5}, Mode::Normal), Refusal::None);
    Outcome outcome;
    ASSERT_EQ(game.Apply({1, 3, 2}, &outcome, Mode::Tutorial), Refusal::None);
    EXPECT_TRUE(game.board.IsEmpty());
    EXPECT_FALSE(game.recorded());
    EXPECT_TRUE(game.tutorial()) << "a solved lesson board is still the lesson";
    EXPECT_EQ(game.record().MoveCount(), 0);
    EXPECT_FALSE(outcome.dealt);
    EXPECT_FALSE(outcome.over);

    game.LayOutTutorial(2);
    EXPECT_EQ(game.tray[1].turns, 1);
    // The bar turned once hangs down from its anchor: anchored at (5, 2) it fills column 2's gap.
    EXPECT_EQ(game.Check({1, 5, 2}, Mode::Tutorial), Refusal::None);

    const Game third(rules, 1, Start::Tutorial);
    EXPECT_TRUE(third.recorded());
    EXPECT_FALSE(third.tutorial()) << "the third board is the player's own game";
    EXPECT_EQ(third.board, TutorialBoard(3, rules.EmptyBoard()));
    EXPECT_EQ(third.tray[1].kind, 5);
    EXPECT_EQ(third.count, 0);
    Game played = third;
    ASSERT_EQ(played.Apply({1, 3, 3}, &outcome), Refusal::None);
    EXPECT_EQ(outcome.resolution.lines, 4);
    EXPECT_TRUE(outcome.dealt);
    EXPECT_EQ(played.count, 1);
}

}  // namespace
}  // namespace tessera::rules
