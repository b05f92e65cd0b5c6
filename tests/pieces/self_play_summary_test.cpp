// The self-play summary: where a game begins and ends, what its line holds, and the totals.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "pieces/self_play_summary.hpp"

namespace tessera {
namespace {

using Frame = SelfPlaySummary::Frame;

// The values are given by position, so a change in the order of Frame's fields must be followed
// here and in Over. `moves` keeps counting across games, while `score` and `sets` belong to the
// current one.
Frame Playing(int score, int moves, int sets, double game, double real) {
    return {false, true, score, moves, sets, game, real, 0};
}
// Has the two leading flags the other way round from Playing; the rest is in the same order.
Frame Over(int score, int moves, int sets, double game, double real) {
    return {true, false, score, moves, sets, game, real, 0};
}

// A newline at the end of the text does not produce an extra empty line, so the size is the number
// of lines printed.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Times and moves are differences from the game's first frame. The first game starts with the
// constructor's frame and takes 30 - 0 game seconds and 102 - 100 real ones. The second starts at
// 41 s with 7 moves made, so it reports 61 - 41 = 20 s and 10 - 7 = 3 moves.
TEST(SelfPlaySummary, AGameRunsFromItsFirstIngameFrameToItsGameOver) {
    std::ostringstream out;
    SelfPlaySummary summary(2, out, Playing(0, 0, 0, 0, 100));
    summary.Observe(Playing(30, 4, 2, 20, 101));
    summary.Observe(Over(50, 7, 3, 30, 102));
    // The panel's frames before try again belong to no game; neither is the score reset counted.
    summary.Observe(Over(50, 7, 3, 35, 102.5));
    summary.Observe(Playing(0, 7, 0, 41, 103));
    EXPECT_FALSE(summary.Done());
    summary.Observe(Over(20, 10, 1, 61, 105));
    ASSERT_TRUE(summary.Done());
    ASSERT_EQ(summary.games().size(), 2u);
    EXPECT_EQ(SelfPlaySummary::GameJson(summary.games()[0]).dump(),
              R"({"score":50,"moves":7,"sets":3,"gameSeconds":30.0,"realSeconds":2.0})");
    EXPECT_EQ(SelfPlaySummary::GameJson(summary.games()[1]).dump(),
              R"({"score":20,"moves":3,"sets":1,"gameSeconds":20.0,"realSeconds":2.0})");
    // One line for each game; the totals are printed only on request.
    EXPECT_EQ(Lines(out.str()).size(), 2u);
}

// With an even number of games the median is the mean of the middle two: 10, 20, 40, 70 gives 30,
// while the mean is 140 / 4 = 35.
TEST(SelfPlaySummary, TotalsGiveMeanMedianHighestAndMovesPerRealSecond) {
    struct Case {
        std::vector<int> scores;
        double mean, median;
        int highest;
    };
    const Case cases[] = {{{40}, 40, 40, 40}, {{10, 70, 40}, 40, 40, 70}, {{10, 70, 40, 20}, 35, 30, 70}};
    for (const Case& tc : cases) {
        std::ostringstream out;
        SelfPlaySummary summary(static_cast<int>(tc.scores.size()), out, Playing(0, 0, 0, 0, 0));
        int moves = 0;
        double t = 0;
        for (int score : tc.scores) {
            moves += 5;
            t += 10;
            // Each game adds 5 moves and one real second, as t / 10 grows by 1, so the rate is 5
            // whatever the number of games.
            summary.Observe(Over(score, moves, 2, t, t / 10));
            summary.Observe(Playing(0, moves, 0, t + 1, t / 10));
        }
        summary.PrintTotals();
        // The totals come after the lines of the single games, so they are the last line.
        const Json totals = Json::parse(Lines(out.str()).back());
        EXPECT_EQ(totals["games"], tc.scores.size());
        EXPECT_DOUBLE_EQ(totals["meanScore"].get<double>(), tc.mean);
        EXPECT_DOUBLE_EQ(totals["medianScore"].get<double>(), tc.median);
        EXPECT_EQ(totals["highestScore"], tc.highest);
        EXPECT_EQ(totals["moves"], moves);
        EXPECT_DOUBLE_EQ(totals["movesPerRealSecond"].get<double>(), 5.0);
    }
}

// Both limits must be passed, counted from the game over. At 91 s, 61 s have gone by, but frame
// 650 is only 550 frames on; frame 701 is 601 on and counts as stuck. 5000 s within 4 frames does
// not.
TEST(SelfPlaySummary, AGameOverIsStuckOnceItOutlastsBothItsGameTimeAndItsFrames) {
    struct Case {
        double gameSeconds;
        long frames;
        bool stuck;
    };
    // The game over came at 30 game seconds, frame 100; the limits are 60 s and 600 frames.
    const Case cases[] = {{80, 2000, false}, {91, 650, false}, {91, 701, true}, {5000, 104, false}};
    for (const Case& tc : cases) {
        std::ostringstream out;
        SelfPlaySummary summary(2, out, Playing(0, 0, 0, 0, 0));
        Frame over = Over(10, 3, 1, 30, 1);
        over.frames = 100;
        summary.Observe(over);
        Frame later = Over(10, 3, 1, tc.gameSeconds, 2);
        later.frames = tc.frames;
        EXPECT_EQ(summary.Stuck(later, 60, 600), tc.stuck) << tc.gameSeconds << " s, frame " << tc.frames;
        Frame next = Playing(0, 3, 0, tc.gameSeconds, 2);
        next.frames = tc.frames;
        // A new game ends the wait, so the same late frame must no longer count as stuck.
        summary.Observe(next);
        EXPECT_FALSE(summary.Stuck(later, 60, 600));
    }
}

}  // namespace
}  // namespace tessera
