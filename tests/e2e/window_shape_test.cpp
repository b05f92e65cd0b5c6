// Every screen stays whole at any window shape, through the binary: at each size, started so or
// resized to it mid-game, the score display, the pause button and panel, the game-over panel and
// the leaderboard card lie inside the screen, clear of the board where they share the screen with
// play, and clear of each other; a banner ad keeps clear of the game-over panel.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/play_to_game_over.hpp"

namespace tessera::testing {
namespace {

using Box = std::array<float, 4>;  // left, bottom, right, top, in screen pixels

// A pixel of slack for the rounding of scaled rectangles.
constexpr float kSlack = 1;

// Boxes overlap only if they do so on both axes, by more than kSlack. With a right edge at 100, a
// neighbour starting at 99 is still apart (99 < 99 is false), while one starting at 98.5 overlaps.
// The order of the arguments does not matter.
bool Overlap(const Box& a, const Box& b) {
    return a[0] < b[2] - kSlack && b[0] < a[2] - kSlack && a[1] < b[3] - kSlack && b[1] < a[3] - kSlack;
}

// The layout from one dump, a snapshot that does not follow the game: take a new one after each
// click, resize or wait. `parts` is a list of [name, box] pairs, parsed anew on every call.
struct Screen {
    Json layout;
    Box Board() const { return layout["board"].get<Box>(); }
    std::vector<std::pair<std::string, Box>> Parts() const {
        std::vector<std::pair<std::string, Box>> parts;
        for (const Json& part : layout["parts"]) parts.emplace_back(part[0].get<std::string>(), part[1].get<Box>());
        return parts;
    }
    // ExpectWhole passes over names it does not find, so tests assert with this first that the
    // parts they care about are there.
    bool Has(const std::string& name) const {
        for (const auto& [n, box] : Parts())
            if (n == name) return true;
        return false;
    }
};

// Every part inside the screen; those of `clearOfBoard` off the board; the pairs of `apart` apart.
void ExpectWhole(const Screen& s, const std::string& what, const std::vector<std::string>& clearOfBoard,
                 const std::vector<std::pair<std::string, std::string>>& apart) {
    SCOPED_TRACE(what);
    const float w = s.layout["screen"][0].get<float>(), h = s.layout["screen"][1].get<float>();
    const auto parts = s.Parts();
    for (const auto& [name, box] : parts) {
        // Coordinates start at the bottom left and y grows upwards, so the left and bottom edges
        // are held against 0 and the others against the screen's size.
        EXPECT_GE(box[0], -kSlack) << name << " runs off the left";
        EXPECT_GE(box[1], -kSlack) << name << " runs off the bottom";
        EXPECT_LE(box[2], w + kSlack) << name << " runs off the right";
        EXPECT_LE(box[3], h + kSlack) << name << " runs off the top";
        // A listed name that is not among the parts is skipped without a failure, which lets one
        // list serve several screens.
        for (const std::string& clear : clearOfBoard)
            if (name == clear) {
                EXPECT_FALSE(Overlap(box, s.Board())) << name << " overlaps the board";
            }
    }
    // Looks at every pairing of parts that carry the two names, so a repeated name is checked each
    // time it occurs; a pair with an absent name checks nothing.
    for (const auto& [a, b] : apart)
        for (const auto& [na, ba] : parts)
            for (const auto& [nb, bb] : parts)
                if (na == a && nb == b) {
                    EXPECT_FALSE(Overlap(ba, bb)) << a << " overlaps " << b;
                }
}

struct Shape {
    const char* start;                  // --size
    std::vector<std::string> resizeTo;  // empty: none; else W and H for `resize`
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Shape's namespace;
// without it a failing case would be printed as raw bytes.
void PrintTo(const Shape& shape, std::ostream* os) {
    *os << shape.start;
    if (!shape.resizeTo.empty()) *os << " resized to " << shape.resizeTo[0] << "x" << shape.resizeTo[1];
}

class WindowShape : public ::testing::TestWithParam<Shape> {};

TEST_P(WindowShape, EveryScreenStaysWhole) {
    const Shape& shape = GetParam();
    GameProcess game(3, GameProcess::ReturningPlayerPrefs(), {"--size", shape.start});
    game.Send("wait 0.5");
    // Sent after half a second of play, so the layout has to adapt to the new size in a running
    // game and not just at the start.
    if (!shape.resizeTo.empty()) game.Send("resize " + shape.resizeTo[0] + " " + shape.resizeTo[1]);
    game.Send("wait 0.5");
    const Screen play{game.Dump()["layout"]};
    if (!shape.resizeTo.empty()) {
        // Without this check, a resize that had no effect would leave the test measuring the
        // starting shape.
        EXPECT_EQ(play.layout["screen"][0].get<int>(), std::stoi(shape.resizeTo[0]));
        EXPECT_EQ(play.layout["screen"][1].get<int>(), std::stoi(shape.resizeTo[1]));
    }
    ASSERT_TRUE(play.Has("pause") && play.Has("score") && play.Has("best"));
    // Used for play and for the pause panel: names that a screen does not show are skipped.
    const std::vector<std::string> topBar = {"pause", "score", "best", "sound", "restart"};
    const std::vector<std::pair<std::string, std::string>> topApart = {
        {"pause", "score"}, {"pause", "best"}, {"best", "score"}};
    ExpectWhole(play, "play", topBar, topApart);

    Click(game, "pause");
    game.Send("wait 0.6");
    const Screen pause{game.Dump()["layout"]};
    ASSERT_TRUE(pause.Has("restart"));
    // The panel's own buttons are held against the two scores, which stay on the screen while it
    // is open.
    ExpectWhole(pause, "pause panel", topBar,
                {{"restart", "score"}, {"restart", "best"}, {"sound", "score"}, {"sound", "best"}});
    // A second click closes the panel again, so that the drops to come reach the board.
    Click(game, "pause");
    game.Send("wait 0.6");

    ASSERT_TRUE(PlayToGameOver(game));
    game.Send("wait 3");
    const Screen over{game.Dump()["layout"]};
    ASSERT_TRUE(over.Has("GameOverTitle") && over.Has("leaderboard"));
    const std::vector<std::string> panel = {"GameOverTitle", "ScorePane", "BestPanel",
                                            "tryAgain",      "rate",      "leaderboard"};
    // Each of the six panel parts against both scores gives 12 pairs; the loop below adds the 15
    // pairs among the parts themselves, 27 in all.
    std::vector<std::pair<std::string, std::string>> overApart;
    for (const std::string& part : panel) {
        overApart.emplace_back(part, "score");
        overApart.emplace_back(part, "best");
    }
    // Starting j at i + 1 takes each pair once and never sets a part against itself, which would
    // count as an overlap.
    for (size_t i = 0; i < panel.size(); ++i)
        for (size_t j = i + 1; j < panel.size(); ++j) overApart.emplace_back(panel[i], panel[j]);
    // The first list is empty because the panel need not keep clear of the board once the game is
    // over.
    ExpectWhole(over, "game over", {}, overApart);

    Click(game, "leaderboard");
    game.Send("wait 2");
    const Screen board{game.Dump()["layout"]};
    ASSERT_TRUE(board.Has("Card") && board.Has("Trophy") && board.Has("closeLeaderboard"));
    // With both lists empty, only the screen's edges are checked.
    ExpectWhole(board, "leaderboard", {}, {});
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowShape,
                         ::testing::Values(Shape{"540x1080", {}}, Shape{"768x1024", {}}, Shape{"1024x768", {}},
                                           Shape{"1260x540", {}}, Shape{"1080x2340", {}},
                                           Shape{"540x1080", {"1600", "900"}}, Shape{"540x1080", {"768", "1024"}},
                                           Shape{"1260x540", {"1080", "2340"}}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             // GoogleTest wants unique names of letters, digits and underscores.
                             // The suffix tells apart the cases that share a start: 540x1080
                             // resized to 1600 by 900 becomes "540x1080_to_1600x900".
                             std::string name = std::string(info.param.start);
                             if (!info.param.resizeTo.empty())
                                 name += "_to_" + info.param.resizeTo[0] + "x" + info.param.resizeTo[1];
                             return name;
                         });

// With placeholder ads the banner sits under the game-over panel, never over its buttons.
class BannerShape : public ::testing::TestWithParam<const char*> {};

TEST_P(BannerShape, TheGameOverPanelKeepsAboveTheBanner) {
    GameProcess game(3, GameProcess::ReturningPlayerPrefs(), {"--size", GetParam(), "--ads", "placeholder"});
    ASSERT_TRUE(PlayToGameOver(game));
    game.Send("wait 3");
    const Screen over{game.Dump()["layout"]};
    ASSERT_TRUE(over.Has("banner") && over.Has("leaderboard"));
    // Only pairs with the banner are listed, as the other test compares the panel's parts with
    // each other. The banner is itself a part, so ExpectWhole also keeps it inside the screen.
    std::vector<std::pair<std::string, std::string>> apart;
    for (const char* part :
         {"GameOverTitle", "ScorePane", "BestPanel", "tryAgain", "rate", "sound", "share", "leaderboard"})
        apart.emplace_back(part, "banner");
    ExpectWhole(over, "game over with a banner", {}, apart);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BannerShape, ::testing::Values("320x480", "1080x608", "1024x768", "768x1024"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace tessera::testing
