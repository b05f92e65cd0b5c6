// A held piece through the binary: a lost pointer or the pause panel opening sends it home and the
// board stays as it was; a second press while one is held is ignored; a pause panel closed while
// still opening takes its buttons away.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/game_process.hpp"
#include "e2e/pointer_drag.hpp"
#include "scene/scene_values.hpp"

namespace tessera::testing {
namespace {

using Board = std::vector<std::string>;

// Holds a tray piece with raw pointer lines, interrupts the hold, and checks that the piece and
// the board end up where they should. `SlotPoint` gives the place to press and `PointerOver` the
// place to hover, over a cell that `AnchorThatFits` found free for the piece, so a piece that
// stays home was not kept out by a bad target. Playing the same piece afterwards shows that it is
// still usable. The last test turns to the pause panel, closed by a tray touch while it is still
// opening.
bool EmptyBoard(const Json& state) {
    return std::all_of(state["board"].begin(), state["board"].end(), [](const Json& row) {
        return row.get<std::string>().find_first_not_of('.') == std::string::npos;
    });
}

bool Has(const Json& state, const std::string& button) {
    const auto names = state["buttons"].get<std::vector<std::string>>();
    return std::find(names.begin(), names.end(), button) != names.end();
}

// The slot's centre, tray offset included, written as the two numbers that a `press` line takes.
std::string SlotPoint(int slot) {
    const scene::TrayValues& tray = scene::Values().tray;
    const Vector2 p = tray.slotPositions[size_t(slot)] + tray.bottomPosition.xy();
    return std::to_string(p.x) + " " + std::to_string(p.y);
}

struct HeldCase {
    const char* name;
    int holdFrames;            ///< frames held on the slot before moving; the piece grows in 8
    const char* interruption;  ///< the line sent while the piece hovers over a cell it fits
    bool placed;               ///< the piece lands on the board
    // The pause panel is open at the end, as in the cases interrupted by the back key.
    bool pauseOpen;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of the struct's bytes.
void PrintTo(const HeldCase& c, std::ostream* out) { *out << c.name; }

class HeldPiece : public ::testing::TestWithParam<HeldCase> {};

TEST_P(HeldPiece, GoesHomeUnlessReleased) {
    const HeldCase& c = GetParam();
    GameProcess game(5);
    game.Send("wait 1");
    const Json slot = game.Dump()["tray"][0];
    ASSERT_EQ(slot["state"], "Show");
    const std::optional<Cell> cell = AnchorThatFits(slot);
    ASSERT_TRUE(cell);
    game.Send("press " + SlotPoint(0));
    // With 3 frames the piece is still growing, as that takes 8; with 12 it is fully grown. Both
    // are tried because the interruption then meets a different animation.
    game.Send("frames " + std::to_string(c.holdFrames));
    game.Send("move " + PointerOver(slot, *cell));
    // In the `Released` case this is just one more frame, which makes it the control: the same
    // steps without an interruption must place the piece.
    game.Send(c.interruption);
    game.Send("frames 20");
    // The pointer goes back over the fitting cell before the release. A piece still tied to it
    // after the interruption would land there and fill the board.
    game.Send("move " + PointerOver(slot, *cell));
    game.Send("release");
    game.Send("wait 1");
    Json state = game.Dump();
    EXPECT_EQ(state["drag"], "Free");
    EXPECT_EQ(!EmptyBoard(state), c.placed);
    EXPECT_EQ(state["panels"]["pause"].get<bool>(), c.pauseOpen);
    // The released piece has been played, so the checks for a piece back home apply only to the
    // other cases.
    if (c.placed) return;
    EXPECT_EQ(state["score"], 0);
    // Compares the slot's whole dumped entry, not just its state, with the one taken before the
    // press.
    ASSERT_EQ(state["tray"][0], slot) << "the piece is back in its slot";
    // In the back key cases the pause panel is still open at this point, and the drag is expected
    // to place the piece all the same.
    game.Send("drag 0 " + std::to_string(cell->row) + " " + std::to_string(cell->col));
    game.Send("wait 1");
    EXPECT_FALSE(EmptyBoard(game.Dump())) << "the piece that went home is played again";
}

INSTANTIATE_TEST_SUITE_P(Interruptions, HeldPiece,
                         ::testing::Values(HeldCase{"Released", 12, "frames 1", true, false},
                                           HeldCase{"PointerLostGrown", 12, "cancel", false, false},
                                           HeldCase{"PointerLostGrowing", 3, "cancel", false, false},
                                           HeldCase{"BackKeyGrowing", 3, "back", false, true},
                                           HeldCase{"BackKeyGrown", 12, "back", false, true}),
                         [](const ::testing::TestParamInfo<HeldCase>& info) { return std::string(info.param.name); });

TEST(HeldPiece, ASecondPressWhileOneIsHeldIsIgnored) {
    GameProcess game(5);
    game.Send("wait 1");
    const Json before = game.Dump();
    const std::optional<Cell> cell = AnchorThatFits(before["tray"][0]);
    ASSERT_TRUE(cell);
    game.Send("press " + SlotPoint(0));
    game.Send("frames 12");
    // Comes 12 frames into the first hold, when the first piece has finished growing, and aims at
    // another slot.
    game.Send("press " + SlotPoint(1));
    game.Send("frames 12");
    // One release ends it all: the pointer never moved over the board, so the first piece goes
    // home and the second was never picked up.
    game.Send("release");
    game.Send("wait 1");
    Json state = game.Dump();
    EXPECT_EQ(state["drag"], "Free");
    EXPECT_TRUE(EmptyBoard(state));
    // The whole tray is compared, so a change to either pressed slot would show, as would one to
    // the third.
    EXPECT_EQ(state["tray"], before["tray"]);
    game.Send("drag 0 " + std::to_string(cell->row) + " " + std::to_string(cell->col));
    game.Send("wait 1");
    EXPECT_FALSE(EmptyBoard(game.Dump())) << "the first piece is home and can be played";
}

TEST(PausePanel, ATrayTouchWhileItOpensClosesItForGood) {
    GameProcess game(5);
    game.Send("wait 1");
    game.Send("click pause");
    // Three frames leave the panel in the middle of opening. The full opening is given 0.5 s
    // further down.
    game.Send("frames 3");
    game.Send("press " + SlotPoint(0));
    game.Send("release");
    // A full second lets any leftover step of the opening run, which could bring the buttons back
    // after the close.
    game.Send("wait 1");
    Json state = game.Dump();
    EXPECT_FALSE(state["panels"]["pause"].get<bool>());
    EXPECT_FALSE(Has(state, "sound"));
    EXPECT_FALSE(Has(state, "restart"));
    // The button that opens the panel is available again, which the second half of the test relies
    // on.
    EXPECT_TRUE(Has(state, "pause"));

    // A normal opening and closing follows, to show that the interrupted one left nothing behind
    // that stops the buttons from coming and going.
    game.Send("click pause");
    game.Send("wait 0.5");
    state = game.Dump();
    EXPECT_TRUE(state["panels"]["pause"].get<bool>());
    EXPECT_TRUE(Has(state, "sound"));
    EXPECT_TRUE(Has(state, "restart"));
    game.Send("click pause");
    game.Send("wait 0.5");
    state = game.Dump();
    EXPECT_FALSE(state["panels"]["pause"].get<bool>());
    EXPECT_FALSE(Has(state, "sound"));
    EXPECT_FALSE(Has(state, "restart"));
}

}  // namespace
}  // namespace tessera::testing
