// The cached top lists in the preferences: written whole, read back, patched with a new name.
#include <gtest/gtest.h>

#include "leaderboard/my_game_utils.hpp"
#include "leaderboard/server_communication.hpp"
#include "platform/engine_fixture.hpp"

namespace tessera::testing {
namespace {

class CacheTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::PlayerPrefs::Open("");
        // The reset comes before Instance(), so the pointer kept here belongs to this test; the
        // reset in TearDown keeps its state from reaching the next one.
        ServerCommunication::ResetForTest();
        service = ServerCommunication::Instance();
    }
    void TearDown() override { ServerCommunication::ResetForTest(); }

    // The braces follow the record's own order, id, score, name, update time, so name and score
    // change places against the parameters. The update time is fixed at 7.
    static PlayerScore Entry(const std::string& id, const std::string& name, int score) { return {id, score, name, 7}; }
    std::string Stored() const { return engine::PlayerPrefs::GetString("leaderboard", "<none>"); }

    ServerCommunication* service = nullptr;
};

TEST_F(CacheTest, IsWrittenInTheReplysOwnKeysAndOrderWithoutSpaces) {
    ResponseGetTop r;
    r.myScore = Entry("me", "Mai", 10);
    r.posToday = 2;
    r.topTopday = std::vector<PlayerScore>{Entry("p", "Lê", 20)};
    // Empty and unset are different: this list must be written as [] and the unset topAllTime as
    // null, and the difference has to survive reading back.
    r.topThisWeek = std::vector<PlayerScore>{};
    service->SaveLeaderBoardToCached(r);
    EXPECT_EQ(Stored(),
              R"({"myScore":{"id":"me","score":10,"name":"Mai","updateTime":7},"posToday":2,"posThisWeek":0,)"
              R"("posAllTime":0,"topTopday":[{"id":"p","score":20,"name":"Lê","updateTime":7}],"topThisWeek":[],)"
              R"("topAllTime":null})");
    const std::optional<ResponseGetTop> back = service->GetLeaderBoardFromCached();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->topTopday->at(0).name, "Lê");
    ASSERT_TRUE(back->topThisWeek);
    EXPECT_TRUE(back->topThisWeek->empty());
    EXPECT_FALSE(back->topAllTime);
}

TEST_F(CacheTest, SavingNothingKeepsWhatWasThere) {
    // A default reply still counts as a reply and is written; only nullopt is passed over.
    service->SaveLeaderBoardToCached(ResponseGetTop{});
    const std::string before = Stored();
    service->SaveLeaderBoardToCached(std::nullopt);
    EXPECT_EQ(Stored(), before);
}

TEST_F(CacheTest, NoCacheOrAnUnreadableOneReadsAsNone) {
    EXPECT_FALSE(service->IsHaveCache());
    EXPECT_FALSE(service->GetLeaderBoardFromCached());
    // An empty text, one that is not JSON, JSON that is not an object, and an object with text
    // where a number belongs. The key exists in each case, so IsHaveCache() is true while reading
    // gives nothing: callers have to check the optional as well.
    for (const char* text : {"", "abc", "[]", R"({"posToday":"x"})"}) {
        engine::PlayerPrefs::SetString("leaderboard", text);
        EXPECT_TRUE(service->IsHaveCache()) << text;
        EXPECT_FALSE(service->GetLeaderBoardFromCached()) << text;
    }
}

TEST_F(CacheTest, ARenamePatchesTheOwnEntryAndTheFirstOwnRowOfEachList) {
    const std::string me = MyGameUtils::DEVICE_ID();
    ResponseGetTop r;
    r.myScore = Entry(me, "Old", 10);
    // Own rows are found by the device's id, not by name, so the other player's "Old" must stay.
    r.topTopday = std::vector<PlayerScore>{Entry("other", "Old", 50), Entry(me, "Old", 10)};
    r.topThisWeek = std::vector<PlayerScore>{Entry(me, "Old", 10), Entry(me, "Old", 9)};
    service->SaveLeaderBoardToCached(r);
    service->UpdateNamePlayerInCached("Mới");
    const ResponseGetTop after = *service->GetLeaderBoardFromCached();
    EXPECT_EQ(after.myScore->name, "Mới");
    EXPECT_EQ(after.topTopday->at(0).name, "Old") << "another player with the same name keeps it";
    EXPECT_EQ(after.topTopday->at(1).name, "Mới");
    EXPECT_EQ(after.topThisWeek->at(0).name, "Mới");
    EXPECT_EQ(after.topThisWeek->at(1).name, "Old") << "only the first own row is renamed";
    EXPECT_FALSE(after.topAllTime);
}

TEST_F(CacheTest, ARenameWithoutOwnRowsStillRenamesTheOwnEntry) {
    ResponseGetTop r;
    r.myScore = Entry(MyGameUtils::DEVICE_ID(), "Old", 10);
    // Two lists are unset and the third has no own row; neither may stop the own entry from being
    // renamed.
    r.topAllTime = std::vector<PlayerScore>{Entry("other", "X", 99)};
    service->SaveLeaderBoardToCached(r);
    service->UpdateNamePlayerInCached("New");
    EXPECT_EQ(service->GetLeaderBoardFromCached()->myScore->name, "New");
}

TEST_F(CacheTest, ARenameWithNoCacheWritesNone) {
    service->UpdateNamePlayerInCached("New");
    EXPECT_FALSE(service->IsHaveCache());
}

TEST_F(CacheTest, ANameThatIsNotUtf8LeavesTheLastGoodCopy) {
    service->SaveLeaderBoardToCached(ResponseGetTop{});
    const std::string before = Stored();
    ResponseGetTop broken;
    // The bytes FF and FE never occur in UTF-8, so this record cannot become valid JSON text. The
    // save has to give up before it touches the stored copy.
    broken.myScore = Entry("me", std::string("\xff\xfe", 2), 1);
    service->SaveLeaderBoardToCached(broken);
    EXPECT_EQ(Stored(), before);
}

}  // namespace
}  // namespace tessera::testing
