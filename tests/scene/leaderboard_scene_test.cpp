// The leaderboard screen is built when first asked for, not at start-up: then it is under the
// canvas, last, hidden, with its table made once and its labels set, whether it is asked for
// before the start-up sequence has run or after.
#include <gtest/gtest.h>

#include "flow/game_panels_fixture.hpp"
#include "game/state_walk.hpp"
#include "leaderboard/add_user.hpp"
#include "leaderboard/leader_board.hpp"

namespace tessera::testing {
namespace {

class LeaderboardScene : public GamePanelsTest {
protected:
    void ExpectPreparedAndHidden(const LeaderBoard* lb) const {
        ASSERT_NE(lb, nullptr);
        EXPECT_FALSE(lb->gameObject->activeSelf());
        const AddUser* table = lb->au;
        EXPECT_GT(table->row * table->col, 0);
        EXPECT_EQ(table->count, table->row * table->col) << "the table is made exactly once";
        for (const PlayerData* row : table->listUser) EXPECT_NE(row, nullptr);
        EXPECT_EQ(lb->todayText->text, "TODAY");
        const Transform* under = canvas->transform();
        EXPECT_EQ(under->GetChild(under->childCount() - 1), lb->transform()) << "drawn over everything else";
    }
};

TEST_F(LeaderboardScene, IsNotBuiltAtStartUp) {
    EXPECT_EQ(canvas->lb, nullptr);
    EXPECT_EQ(scene->Find("Leaderboard"), nullptr);
    EXPECT_EQ(scene->Find("today"), nullptr);
}

TEST_F(LeaderboardScene, IsBuiltPreparedAndHiddenWhenFirstAskedFor) {
    Run(2);
    LeaderBoard* lb = canvas->Leaderboard();
    ExpectPreparedAndHidden(lb);
    EXPECT_EQ(canvas->Leaderboard(), lb);
    EXPECT_EQ(lb->au->count, lb->au->row * lb->au->col) << "asking again builds nothing";
    Step();
    EXPECT_FALSE(lb->gameObject->activeSelf());

    WalkTo(MainState::State::GameOver);
    lb->OpenLoeaderBoard();
    EXPECT_TRUE(lb->gameObject->activeSelf());
    EXPECT_EQ(MainState::state, MainState::State::LeaderBorad);
}

TEST_F(LeaderboardScene, AskedForBeforeTheStartUpSequenceIsPreparedOnce) {
    scene = std::make_unique<Scene>();
    BuildGameScene(*scene);
    canvas = MainCanvas::Main();
    LeaderBoard* lb = canvas->Leaderboard();
    ASSERT_NE(lb, nullptr);
    Step();
    ExpectPreparedAndHidden(lb);
}

TEST_F(LeaderboardScene, EveryNewGameHidesTheBuiltScreen) {
    LeaderBoard* lb = canvas->Leaderboard();
    WalkTo(MainState::State::GameOver);
    lb->OpenLoeaderBoard();
    ASSERT_TRUE(lb->gameObject->activeSelf());
    canvas->Reset(true);
    EXPECT_FALSE(lb->gameObject->activeSelf());
}

}  // namespace
}  // namespace tessera::testing
