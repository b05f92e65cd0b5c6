// Reading the leaderboard server's replies, and the one service object behind them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "leaderboard/server_communication.hpp"
#include "platform/engine_fixture.hpp"

namespace tessera::testing {
namespace {

// Checks how reply text turns into a record or a failure, how failure text is shortened for the
// log, how scores compare and print, and how the one service object is made and lost. The parser
// tests go mostly through Parse, which hands the parser two handlers that fill an Outcome, so a
// test sees which of them ran and with what. The service tests depend on state that
// ServerCommunication keeps between calls, so they reset it around their scenes.
struct Outcome {
    // The outer optional tells that the success handler ran, the inner one whether it was given a
    // record: an empty body sets the outer and leaves the inner empty.
    std::optional<std::optional<ResponseGetTop>> success;
    std::optional<std::string> failure;
};

Outcome Parse(const std::string& data) {
    Outcome out;
    // Both handlers write to the local `out` by reference, so this relies on the parser calling
    // them before it returns.
    ServerCommunication::ParseResponse<ResponseGetTop>(
        data, [&](std::optional<ResponseGetTop> r) { out.success = std::move(r); },
        [&](std::string text) { out.failure = std::move(text); });
    return out;
}

TEST(ParseResponse, AWholeReplyFillsEveryField) {
    const Outcome out = Parse(R"({"myScore":{"id":"dev-1","score":1200,"name":"Mai","updateTime":1704283200000},
        "posToday":3,"posThisWeek":7,"posAllTime":12000,
        "topTopday":[{"id":"p-9","score":5000,"name":"Lê","updateTime":1}],
        "topThisWeek":[],"topAllTime":[{"id":"p-9","score":9000,"name":"Lê","updateTime":2},
        {"id":"dev-1","score":1200,"name":"Mai","updateTime":3}],"server":"extra keys are skipped"})");
    ASSERT_FALSE(out.failure);
    ASSERT_TRUE(out.success && *out.success);
    const ResponseGetTop& r = **out.success;
    ASSERT_TRUE(r.myScore);
    EXPECT_EQ(r.myScore->id, "dev-1");
    // This value is far above the 32-bit limit of 2147483647, so a narrower field would fail here.
    EXPECT_EQ(r.myScore->updateTime, 1704283200000);
    EXPECT_EQ(r.posAllTime, 12000);
    ASSERT_TRUE(r.topTopday && r.topThisWeek && r.topAllTime);
    EXPECT_EQ(r.topTopday->at(0).name, "Lê");
    // A list sent as [] is present and empty, while a key left out gives no list at all, as the
    // next test checks.
    EXPECT_TRUE(r.topThisWeek->empty());
    EXPECT_EQ(r.topAllTime->size(), 2u);
}

TEST(ParseResponse, MissingKeysKeepTheirDefaults) {
    const Outcome out = Parse(R"({"posThisWeek":4})");
    ASSERT_TRUE(out.success && *out.success);
    const ResponseGetTop& r = **out.success;
    EXPECT_EQ(r.posToday, 0);
    EXPECT_EQ(r.posThisWeek, 4);
    EXPECT_FALSE(r.myScore);
    EXPECT_FALSE(r.topTopday);
}

TEST(ParseResponse, AnEmptyBodyIsASuccessWithNoRecord) {
    const Outcome out = Parse("");
    ASSERT_TRUE(out.success);
    EXPECT_FALSE(*out.success);
    EXPECT_FALSE(out.failure);
}

// Anything that is not a reply of the record's shape fails with the raw text itself.
TEST(ParseResponse, ATextThatIsNotAReplyFailsWithThatText) {
    // Among these are valid JSON that is no object (null, 42), a number past a 32-bit int
    // (3000000000), a fraction for a whole score (1.5) and an object cut off before its brace.
    for (const std::string data : {"abc", "[1,2]", "null", "42", R"({"posToday":"first"})",
                                   R"({"posToday":3000000000})", R"({"topTopday":{"id":"x"}})",
                                   R"({"topAllTime":[{"score":1.5}]})", R"({"myScore":[]})", R"({"posToday":1)"}) {
        const Outcome out = Parse(data);
        EXPECT_FALSE(out.success) << data;
        EXPECT_EQ(out.failure, data) << data;
    }
}

TEST(ParseResponse, ASuccessHandlerThatThrowsEndsInTheFailureHandler) {
    std::string failure;
    // The exception must not leave the parser, and the failure text is the reply itself, not
    // "boom".
    ServerCommunication::ParseResponse<ResponseUpdateName>(
        R"({"code":0,"message":"ok"})", [](std::optional<ResponseUpdateName>) { throw std::runtime_error("boom"); },
        [&](std::string text) { failure = std::move(text); });
    EXPECT_EQ(failure, R"({"code":0,"message":"ok"})");
}

TEST(ParseResponse, EmptyHandlersDropTheOutcome) {
    // One text that fails and one that parses, so each missing handler has its turn.
    ServerCommunication::ParseResponse<ResponseGetTop>("abc", nullptr, nullptr);
    ServerCommunication::ParseResponse<ResponseGetTop>("{}", nullptr, nullptr);
}

// A failure's text goes to the log whole only when it is short; a long one keeps its first bytes,
// never half a character, and says how long it was. Control characters never break the line.
TEST(LogExcerpt, KeepsShortTextsAndCutsLongOnesWithTheirLength) {
    // The limit is 200 bytes: 200 pass whole, 201 are cut. In the fifth case 199 x's and the two
    // bytes of é would end at 201, so the cut falls back to 199, and the length told is 199 + 2 +
    // 4 = 205.
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"HTTP/1.1 429", "HTTP/1.1 429"},
        {"line\none\r\t", "line one  "},
        {std::string(200, 'x'), std::string(200, 'x')},
        {std::string(201, 'x'), std::string(200, 'x') + ".. (201 bytes)"},
        {std::string(199, 'x') + "é" + "tail", std::string(199, 'x') + ".. (205 bytes)"},
        {std::string(3 << 20, '{'), std::string(200, '{') + ".. (3145728 bytes)"},
    };
    for (const auto& c : cases) EXPECT_EQ(ServerCommunication::LogExcerpt(c.text), c.shown) << c.text.substr(0, 40);
}

TEST(PlayerScore, OrdersHigherScoresFirstAndTiesEqually) {
    const PlayerScore high{"a", 900, "A", 5}, low{"b", 100, "B", 1}, tie{"c", 900, "Z", 99};
    EXPECT_EQ(high.CompareTo(low), -1);
    EXPECT_EQ(low.CompareTo(high), 1);
    // Id, name and time all differ here, yet the result is 0: equal scores tie whatever the rest
    // holds.
    EXPECT_EQ(high.CompareTo(tie), 0);
}

TEST(MyScore, TextIsNameSpaceScore) {
    // The name comes first in this initializer, then the id, unlike PlayerScore, which starts with
    // the id.
    EXPECT_EQ((MyScore{"Mai", "id", 1200, 0}).ToString(), "Mai 1200");
    EXPECT_EQ((MyScore{"", "id", 7, 0}).ToString(), " 7");
}

class ServiceTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ServerCommunication::ResetForTest();
    }
    void TearDown() override { ServerCommunication::ResetForTest(); }
};

TEST_F(ServiceTest, IsMadeOnceOnFirstUseAndKeptForTheRun) {
    ServerCommunication* first = ServerCommunication::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ServerCommunication::Instance(), first);
    int objects = 0;
    // Each comparison adds 0 or 1, so a second object made by the repeated call would show as 2.
    for (const auto& object : scene.objects()) objects += object->name == "ServerCommunication";
    EXPECT_EQ(objects, 1);
    EXPECT_TRUE(first->gameObject->persistent);
}

TEST_F(ServiceTest, ASecondServiceObjectStandsAside) {
    ServerCommunication* first = ServerCommunication::Instance();
    // The component added later is the one disabled, and Instance keeps returning the first.
    auto* second = scene.CreateObject("Another")->AddComponent<ServerCommunication>();
    EXPECT_EQ(ServerCommunication::Instance(), first);
    EXPECT_FALSE(second->enabled());
}

TEST(ServiceLifetime, OnceDestroyedItIsNotMadeAgainAndSaysSo) {
    ServerCommunication::ResetForTest();
    {
        // The scene ends with this block and takes the service with it, which is why the test runs
        // without the fixture's longer-lived scene.
        engine::Scene scene;
        ASSERT_NE(ServerCommunication::Instance(), nullptr);
    }
    std::vector<std::string> lines;
    // Set only after the first scene is gone, so the single line counted below comes from the
    // refused call.
    engine::Log::sink = [&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); };
    {
        // A live scene is at hand, so the null comes from the earlier destruction, not from having
        // nowhere to put the object.
        engine::Scene later;
        EXPECT_EQ(ServerCommunication::Instance(), nullptr);
    }
    // The sink refers to the local `lines`, so it must be removed before the test returns.
    engine::Log::sink = nullptr;
    ServerCommunication::ResetForTest();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("[Singleton] Singleton was already destroyed by quiting game. Returning null"),
              std::string::npos);
}

}  // namespace
}  // namespace tessera::testing
