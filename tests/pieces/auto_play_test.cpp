// Self-play: which slot it plays, where the piece lands, the pace of a move under the time scale,
// waiting for a deal, and pressing try again after a game over.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "pieces/auto_play.hpp"
#include "pieces/tray_fixture.hpp"

namespace tessera::testing {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Rows 1 to 6 and row 7 hold no two empty cells side by side, and no column is one cell short of
// full: a two-cell bar fits only on row 0, at column 2 (or 3), and a four-cell bar nowhere.
const std::vector<std::string> kOnlyRowZeroOpen = {"11...111", ".1.1.1.1", ".1.1.1.1", ".1.1.1.1",
                                                   ".1.1.1.1", ".1.1.1.1", ".1.1.1.1", "1.1.1.1."};
const Cells kBar2 = {{0, 0}, {0, 1}};
const Cells kBar4 = {{0, 0}, {0, 1}, {0, 2}, {0, 3}};

class AutoPlayTest : public TrayTest {
protected:
    /// The game-over panel under self-play: a game over lands in `GameOver` at once, and try
    /// again, noting when it was pressed, starts a new game with a single block dealt.
    class PanelFlow : public RecordedFlow {
    public:
        explicit PanelFlow(AutoPlayTest& test) : RecordedFlow(test), test_(test) {}
        void GameOver() override { MainState::SetState(MainState::State::GameOver); }
        void PressTryAgain() override {
            pressedAt = Time::PreciseTime();
            MainState::SetState(MainState::State::Ingame);
            test_.tray->SetAllBlock();
            // The game plays on from its board, as a new one would from an empty board.
            test_.grid->game->over = false;
            test_.Deal(0, {{0, 0}}, Types::O0, 0, 2);
        }
        double pressedAt = -1;

    private:
        AutoPlayTest& test_;
    };

    void SetUp() override {
        TrayTest::SetUp();
        SceneBuild build(scene);
        selfPlay = scene.CreateObject("AutoPlay")->AddComponent<AutoPlay>();
    }
    void TearDown() override {
        Time::timeScale = 1;
        TrayTest::TearDown();
    }

    int BlocksOnBoard() const {
        int n = 0;
        for (const std::string& row : Picture())
            for (char cell : row) n += cell != '.';
        return n;
    }
    /// Steps until `done` holds (at most `limit` frames); the real time it then shows.
    template <class Done>
    double RunUntil(Done done, int limit = 3000) {
        for (int i = 0; i < limit && !done(); ++i) Step();
        EXPECT_TRUE(done()) << "not reached in " << limit << " frames";
        return Time::PreciseRealtime();
    }

    /// Plays until the first drop on a board drawn from kOnlyRowZeroOpen; row 0 afterwards, the
    /// other rows checked unchanged.
    std::string PlayRowZero() {
        RunUntil([&] { return Picture()[0] != kOnlyRowZeroOpen[0]; });
        for (size_t r = 1; r < 8; ++r) EXPECT_EQ(Picture()[r], kOnlyRowZeroOpen[r]);
        EXPECT_EQ(selfPlay->moves, 1);
        return Picture()[0];
    }

    AutoPlay* selfPlay = nullptr;
    PanelFlow panelFlow{*this};
};

TEST_F(AutoPlayTest, ChoosesSlotZeroIfItFitsThenSlotOneThenSlotTwoUntested) {
    Draw(kOnlyRowZeroOpen);
    struct Case {
        const char* name;
        std::array<std::optional<Cells>, 3> pieces;
        NextViewer::State slot0State;
        int chosen;
    };
    const Case cases[] = {
        {"slot 0 fits", {kBar2, kBar2, kBar2}, NextViewer::State::Show, 0},
        {"slot 0 dimmed", {kBar4, kBar2, kBar2}, NextViewer::State::Hide, 1},
        {"slot 0 shown but fitting nowhere", {kBar4, kBar2, std::nullopt}, NextViewer::State::Show, 1},
        {"only slot 2 left", {std::nullopt, kBar4, kBar4}, NextViewer::State::Null, 2},
        {"an empty tray", {std::nullopt, std::nullopt, std::nullopt}, NextViewer::State::Null, -1},
    };
    Step();
    for (const Case& tc : cases) {
        tray->SetAllBlock();
        for (int k = 0; k < 3; ++k)
            if (tc.pieces[static_cast<size_t>(k)]) Deal(k, *tc.pieces[static_cast<size_t>(k)]);
        tray->listView[0]->state = tc.slot0State;
        EXPECT_EQ(selfPlay->ChooseSlot(), tc.chosen) << tc.name;
    }
}

TEST_F(AutoPlayTest, PlaysSlotZeroOnTheLowestRowAtItsLeftmostColumn) {
    Draw(kOnlyRowZeroOpen);
    Deal(0, kBar2, Types::I1, 0, 3);
    Deal(1, kBar2, Types::I1, 0, 5);
    EXPECT_EQ(PlayRowZero(), "1133.111");
}

TEST_F(AutoPlayTest, PlaysSlotOneWhenSlotZeroFitsNowhere) {
    Draw(kOnlyRowZeroOpen);
    Deal(0, kBar4, Types::I1, 0, 3);
    Deal(1, kBar2, Types::I1, 0, 5);
    tray->CheckImpossiblePattem();
    EXPECT_EQ(PlayRowZero(), "1155.111");
}

TEST_F(AutoPlayTest, AMoveTakesItsPausesDividedByTheTimeScale) {
    selfPlay->timeScale = 5;
    for (int k = 0; k < 3; ++k) Deal(k, {{0, 0}}, Types::O0, 0, k);
    const double first = RunUntil([&] { return BlocksOnBoard() == 1; });
    const double second = RunUntil([&] { return BlocksOnBoard() == 2; });
    EXPECT_FLOAT_EQ(Time::timeScale, 5);
    // From the start: the first wait, the hold and the glide. Between two drops: the pause after a
    // drop, the one before the next pick-up, the hold and the glide.
    EXPECT_NEAR(first, (1 + 0.4 + 0.7) / 5.0, 3 * kFrame);
    EXPECT_NEAR(second - first, (2.2 + 1 + 0.4 + 0.7) / 5.0, 3 * kFrame);
}

TEST_F(AutoPlayTest, WaitsFrameByFrameWhileTheTrayIsEmpty) {
    Steps(5 * 60);
    EXPECT_EQ(drag->state, PlaneView::State::Free);
    Deal(0, {{0, 0}});
    const double dealt = Time::PreciseRealtime();
    const double pickedUp = RunUntil([&] { return drag->state == PlaneView::State::Drag; });
    // The piece grows in first, so that it is picked up from where it rests.
    EXPECT_NEAR(pickedUp - dealt, tray->listView[0]->duration, 3 * kFrame);
    RunUntil([&] { return BlocksOnBoard() == 1; });
}

TEST_F(AutoPlayTest, PressesTryAgainAfterAGameOverAndPlaysTheNextGame) {
    const std::vector<std::string> lastGap = {"..1.1.1.", ".1.1.1.1", ".1.1.1.1", ".1.1.1.1",
                                              ".1.1.1.1", ".1.1.1.1", ".1.1.1.1", "1.1.1.1."};
    Draw(lastGap);
    registry->gameFlow = &panelFlow;
    const double& pressedAt = panelFlow.pressedAt;
    Deal(0, kBar2, Types::I1, 0, 3);
    Deal(1, kBar2, Types::I1, 0, 5);
    RunUntil([&] { return BlocksOnBoard() == 33; });
    const double droppedAt = Time::PreciseTime();
    EXPECT_EQ(MainState::state, MainState::State::GameOver);
    RunUntil([&] { return pressedAt >= 0; });
    EXPECT_NEAR(pressedAt - droppedAt, 2.2 + 8.5, 2 * kFrame);
    RunUntil([&] { return drag->state == PlaneView::State::Drag; });
    const double pickedUp = Time::PreciseTime();
    EXPECT_NEAR(pickedUp - pressedAt, 2 + 1, 2 * kFrame);
    RunUntil([&] { return BlocksOnBoard() == 34; });
    EXPECT_EQ(selfPlay->moves, 2);
}

}  // namespace
}  // namespace tessera::testing
