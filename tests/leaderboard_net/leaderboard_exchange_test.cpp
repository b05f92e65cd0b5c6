// The leaderboard client over real HTTPS: the shape of both exchanges, the best game's record on
// the form, every kind of reply, a refused record and its log line, two exchanges at once, servers
// that never answer, and a whole round with the game's own leaderboard server.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "e2e/silent_server.hpp"
#include "leaderboard/my_game_utils.hpp"
#include "leaderboard/server_communication.hpp"
#include "leaderboard/server_config.hpp"
#include "platform/engine_fixture.hpp"
#include "platform/net/http_client.hpp"
#include "scripted_https_server.hpp"
#include "temp_dir.hpp"
#include "test_server.hpp"

namespace tessera::testing {
namespace {

using engine::net::HttpClient;
using Reply = ScriptedHttpsServer::Reply;
using namespace std::chrono_literals;

// What came back from one exchange.
template <class T>
struct Outcome {
    // The outer optional says that the success handler ran, the inner one whether it brought a
    // record; an empty body sets only the outer.
    std::optional<std::optional<T>> success;
    std::optional<std::string> failure;
    // A success without a record counts as done too, because only the outer optional is tested.
    bool done() const { return success || failure; }
};

class ExchangeTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::PlayerPrefs::Open("");
        ServerCommunication::ResetForTest();
        service = ServerCommunication::Instance();
    }
    void TearDown() override {
        HttpClient::AwaitReplies();
        HttpClient::caFile.clear();
        ServerConfig::connectTimeoutSeconds = savedTimeouts[0];
        ServerConfig::timeoutSeconds = savedTimeouts[1];
        ServerConfig::maxReplyBytes = savedMaxReplyBytes;
        ServerCommunication::ResetForTest();
    }
    void Use(const std::string& baseAddress, const std::filesystem::path& caFile) {
        ServerConfig::baseAddress = baseAddress;
        HttpClient::caFile = caFile.string();
    }
    // Frames of the game loop, each once the network has finished a request in flight, until
    // `done`: no frame passes while a reply is on its way, so none can pass its time-out first.
    template <class Done>
    bool RunUntil(Done done) {
        for (int idle = 0; !done() && idle < kIdleFrames;) {
            if (HttpClient::Pending() > 0) HttpClient::AwaitReply();
            else ++idle;
            Step();
        }
        return done();
    }
    // Frames of the game loop, the network polled in each as the game does, until `done`; how
    // many it took (-1: not within `most`).
    template <class Done>
    int FramesUntil(Done done, int most) {
        for (int frames = 0; frames < most; ++frames) {
            if (done()) return frames;
            HttpClient::Poll();
            Step();
        }
        return done() ? most : -1;
    }
    template <class T, class Call>
    Outcome<T> Ask(Call call) {
        Outcome<T> out;
        call([&](std::optional<T> r) { out.success = std::move(r); },
             [&](std::string why) { out.failure = std::move(why); });
        EXPECT_FALSE(out.done()) << "an outcome comes after the call that asks for it";
        return out;
    }
    Outcome<ResponseGetTop> StartGetTop(BodyGetTop body) {
        return Ask<ResponseGetTop>([&](auto ok, auto failed) { service->GetTopPlayer(std::move(body), ok, failed); });
    }
    Outcome<ResponseUpdateName> StartRename(BodyUpdateName body) {
        return Ask<ResponseUpdateName>(
            [&](auto ok, auto failed) { service->UpdatePlayerName(std::move(body), ok, failed); });
    }
    Outcome<ResponseGetTop> GetTop(BodyGetTop body) {
        auto out = StartGetTop(std::move(body));
        RunUntil([&] { return out.done(); });
        return out;
    }
    Outcome<ResponseUpdateName> Rename(BodyUpdateName body) {
        auto out = StartRename(std::move(body));
        RunUntil([&] { return out.done(); });
        return out;
    }

    // Frames enough for a finished request's routine to hand over its outcome.
    static constexpr int kIdleFrames = 3;
    leaderboard::testing::TempDir dir;
    ServerCommunication* service = nullptr;
    // Taken when the fixture is constructed, before a test body can change them. The order is
    // connect time-out, then whole exchange; TearDown relies on it.
    const long savedTimeouts[2] = {ServerConfig::connectTimeoutSeconds, ServerConfig::timeoutSeconds};
    const size_t savedMaxReplyBytes = ServerConfig::maxReplyBytes;
};

TEST_F(ExchangeTest, GetTopIsAFormPostOfTheDeviceAndItsBest) {
    // The id holds a space and an ampersand on purpose. Unencoded, the ampersand would end the
    // field and "c" would be read as another one.
    ScriptedHttpsServer server(dir.Path(), {{200, R"({"posToday":4,"myScore":{"id":"a b&c","score":1234}})"}});
    Use(server.BaseAddress(), server.CaFile());
    const auto out = GetTop({"a b&c", 1234});
    ASSERT_TRUE(out.success && *out.success) << out.failure.value_or("");
    EXPECT_EQ((*out.success)->posToday, 4);
    const auto sent = server.ReceivedSoFar();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].target, "/api/leaderboards/getTop");
    EXPECT_EQ(sent[0].contentType, "application/x-www-form-urlencoded");
    // Form encoding turns the space into + and & into %26.
    EXPECT_EQ(sent[0].body, "device_id=a+b%26c&bestscore=1234");
}

// The record rides as one more form field, encoded as the others; the server answers with the score
// it proved, which is what comes back, whatever best was sent.
TEST_F(ExchangeTest, GetTopCarriesTheBestGamesRecordAsOneMoreField) {
    const std::string record = "1.8x8.9c1f.N.ABCaAbB/DEFcC";
    // The first reply is meant for a form that contains "&replay="; any other form gets the 400,
    // so leaving out the record cannot pass unnoticed.
    ScriptedHttpsServer server(dir.Path(), {{200, R"({"myScore":{"id":"dev","score":700}})", 0ms, "&replay="},
                                            {400, "the form had no record"}});
    Use(server.BaseAddress(), server.CaFile());
    const auto out = GetTop({"dev", 900, record});
    ASSERT_TRUE(out.success && *out.success) << out.failure.value_or("");
    ASSERT_TRUE((*out.success)->myScore);
    // 900 was sent and 700 comes back, so the value must have been read from the reply rather than
    // kept from the request.
    EXPECT_EQ((*out.success)->myScore->score, 700);
    const auto sent = server.ReceivedSoFar();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].contentType, "application/x-www-form-urlencoded");
    // Only the slash needs encoding, as %2F; letters, digits and dots go through as they are.
    EXPECT_EQ(sent[0].body, "device_id=dev&bestscore=900&replay=1.8x8.9c1f.N.ABCaAbB%2FDEFcC");
}

// A refused record fails like any failed request, and its log line gives the server's reason
// without the device id or the whole record, even when the answer repeats both.
TEST_F(ExchangeTest, ARefusedRecordFailsAndIsLoggedWithoutTheDeviceOrTheRecord) {
    const std::string device = "7d1e5b0c-device-of-the-player";
    const std::string record = "1.8x8.5a.N." + std::string(600, 'A');
    const std::string answer =
        R"({"error":"illegal move","move":12,"device_id":")" + device + R"(","replay":")" + record + "\"}";
    ScriptedHttpsServer server(dir.Path(), {{422, answer}});
    Use(server.BaseAddress(), server.CaFile());
    std::vector<std::string> logged;
    const engine::LogLevel level = engine::Log::level;
    engine::Log::level = engine::LogLevel::Debug;
    engine::Log::sink = [&](engine::LogLevel, std::string_view line) { logged.emplace_back(line); };
    const auto out = GetTop({device, 900, record});
    engine::Log::sink = nullptr;
    engine::Log::level = level;

    EXPECT_FALSE(out.success);
    EXPECT_EQ(out.failure, "HTTP/1.1 422") << "the screen is told what any failed request tells it";
    ASSERT_EQ(server.ReceivedSoFar().size(), 1u);
    EXPECT_NE(server.ReceivedSoFar()[0].body.find(device), std::string::npos);
    const auto reason = std::find_if(logged.begin(), logged.end(), [](const std::string& line) {
        return line.find("illegal move") != std::string::npos;
    });
    EXPECT_NE(reason, logged.end()) << "the server's reason is logged";
    for (const std::string& line : logged) {
        EXPECT_EQ(line.find(device), std::string::npos) << line;
        EXPECT_EQ(line.find(record), std::string::npos) << line;
    }
}

TEST_F(ExchangeTest, UpdateNameIsAJsonPutInUtf8) {
    ScriptedHttpsServer server(dir.Path(), {{200, R"({"code":0,"message":"ok"})"}});
    Use(server.BaseAddress(), server.CaFile());
    const auto out = Rename({"dev-1", "Nguyễn \"Ánh\""});
    ASSERT_TRUE(out.success && *out.success) << out.failure.value_or("");
    EXPECT_EQ((*out.success)->message, "ok");
    const auto sent = server.ReceivedSoFar();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "PUT");
    EXPECT_EQ(sent[0].target, "/api/leaderboards/updateName");
    EXPECT_EQ(sent[0].contentType, "application/json");
    EXPECT_EQ(sent[0].body, R"({"device_id":"dev-1","name":"Nguyễn \"Ánh\""})");
}

TEST_F(ExchangeTest, EachKindOfReplyEndsInItsCallback) {
    const struct {
        Reply reply;
        bool succeeds;
        bool withRecord;
        std::string failure;
    } cases[] = {
        {{200, ""}, true, false, ""},
        {{200, "abc"}, false, false, "abc"},
        {{200, R"({"posToday":1,"unknown":[1]})"}, true, true, ""},
        {{500, R"({"posToday":1})"}, false, false, "HTTP/1.1 500"},
        {{404, "not here"}, false, false, "HTTP/1.1 404"},
        {{429, R"({"code":3,"message":"Too many requests; slow down."})"}, false, false, "HTTP/1.1 429"},
    };
    for (const auto& c : cases) {
        ScriptedHttpsServer server(dir.Path(), {c.reply});
        Use(server.BaseAddress(), server.CaFile());
        const auto out = GetTop({"dev", 1});
        EXPECT_EQ(out.success.has_value(), c.succeeds) << c.reply.status << " " << c.reply.body;
        if (c.succeeds) {
            EXPECT_EQ(out.success->has_value(), c.withRecord) << c.reply.body;
        } else EXPECT_EQ(out.failure, c.failure) << c.reply.status << " " << c.reply.body;
        if (out.failure) {
            EXPECT_EQ(ServerCommunication::IsRefusal(*out.failure), c.reply.status >= 400)
                << "an answer that is not a record is no refusal: " << c.reply.body;
        }
    }
}

// A server that takes the connection and never answers, or answers too late: each exchange fails
// once its time-out has passed on the game's clock, as an unreachable server does, and its
// connection is closed.
TEST_F(ExchangeTest, AnUnansweredExchangeFailsAtItsTimeOutAndClosesItsConnection) {
    ServerConfig::connectTimeoutSeconds = 1;
    ServerConfig::timeoutSeconds = 2;
    constexpr int kSecond = 60;
    {
        SilentServer silent;
        Use(silent.BaseAddress(), "");
        auto top = StartGetTop({"dev", 1});
        const int topFrames = FramesUntil([&] { return top.done(); }, 10 * kSecond);
        auto renamed = StartRename({"dev", "Mai"});
        const int renameFrames = FramesUntil([&] { return renamed.done(); }, 10 * kSecond);
        for (const auto& [failure, frames] :
             {std::pair{top.failure, topFrames}, std::pair{renamed.failure, renameFrames}}) {
            ASSERT_TRUE(failure) << "no outcome after " << frames << " frames";
            EXPECT_FALSE(ServerCommunication::IsRefusal(*failure)) << *failure;
            EXPECT_GE(frames, kSecond) << "the connect time-out, not before";
            EXPECT_LE(frames, kSecond + kIdleFrames) << "the connect time-out, not the whole exchange's";
        }
        EXPECT_TRUE(silent.WaitFor([](int accepted, int open) { return accepted == 2 && open == 0; }))
            << silent.Accepted() << " accepted, " << silent.Open() << " still open: a timed-out exchange leaves no "
            << "connection behind";
        EXPECT_EQ(HttpClient::Pending(), 0);
    }
    // Held until the server closes: the reply comes long after any time-out.
    ScriptedHttpsServer late(dir.Path(), {{200, R"({"posToday":1})", 3600s}});
    Use(late.BaseAddress(), late.CaFile());
    auto out = StartGetTop({"dev", 1});
    // Connected and sent before any frame passes, so that what runs out is the whole exchange's time.
    while (late.ReceivedSoFar().empty()) {
        HttpClient::Poll();
        std::this_thread::sleep_for(1ms);
    }
    const int frames = FramesUntil([&] { return out.done(); }, 10 * kSecond);
    ASSERT_TRUE(out.failure) << "a reply after the time-out is not taken";
    EXPECT_FALSE(ServerCommunication::IsRefusal(*out.failure)) << *out.failure;
    EXPECT_GE(frames, 2 * kSecond);
    EXPECT_LE(frames, 2 * kSecond + kIdleFrames);
    EXPECT_EQ(late.ReceivedSoFar().size(), 1u);
}

// A reply past the limit fails as no connection does (the screen retries it), the same for either
// exchange; one within the limit is read as before.
TEST_F(ExchangeTest, AReplyPastTheLimitFailsAsAnUnreachableServer) {
    // 64 << 10 is 65536 bytes. The padded reply, 61440 bytes and a few more, stays under it; the
    // huge one has 32 MB.
    ServerConfig::maxReplyBytes = 64 << 10;
    const std::string padded = R"({"posToday":5,"pad":")" + std::string(60 << 10, 'p') + "\"}";
    const std::string huge = R"({"posToday":5,"pad":")" + std::string(32 << 20, 'p') + "\"}";
    // The form's device_id picks the reply. A rename sends JSON, which has no "device_id=", so it
    // falls through to the last reply, also a huge one.
    ScriptedHttpsServer server(dir.Path(),
                               {{200, padded, 0ms, "device_id=fits"}, {200, huge, 0ms, "device_id=huge"}, {200, huge}});
    Use(server.BaseAddress(), server.CaFile());
    const auto fits = GetTop({"fits", 1});
    ASSERT_TRUE(fits.success && *fits.success) << fits.failure.value_or("").substr(0, 80);
    EXPECT_EQ((*fits.success)->posToday, 5);
    const auto top = GetTop({"huge", 1});
    const auto renamed = Rename({"huge", "Mai"});
    for (const auto& failure : {top.failure, renamed.failure}) {
        ASSERT_TRUE(failure);
        // The text names the limit and not the size received, so it is the same for both
        // exchanges.
        EXPECT_EQ(*failure, "reply larger than 65536 bytes");
        EXPECT_FALSE(ServerCommunication::IsRefusal(*failure));
    }
}

TEST_F(ExchangeTest, TwoExchangesAnswerInTheOrderTheyFinish) {
    ScriptedHttpsServer server(dir.Path(), {{200, R"({"posToday":1})", 600ms, "device_id=slow"},
                                            {200, R"({"posToday":2})", 0ms, "device_id=quick"}});
    Use(server.BaseAddress(), server.CaFile());
    std::vector<int> order;
    auto note = [&](std::optional<ResponseGetTop> r) { order.push_back(r ? r->posToday : -1); };
    service->GetTopPlayer({"slow", 1}, note, nullptr);
    service->GetTopPlayer({"quick", 1}, note, nullptr);
    ASSERT_TRUE(RunUntil([&] { return order.size() == 2; })) << order.size();
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
}

TEST_F(ExchangeTest, NoServerOrAnUntrustedOneIsAFailureWithTheReason) {
    {
        // The server lives only inside this block. After it the client still has its address and
        // CA file, but nothing listens there any more.
        ScriptedHttpsServer gone(dir.Path(), {{200, "{}"}});
        Use(gone.BaseAddress(), gone.CaFile());
    }
    const auto unreachable = GetTop({"dev", 1});
    ASSERT_TRUE(unreachable.failure);
    EXPECT_FALSE(unreachable.failure->empty());
    EXPECT_FALSE(ServerCommunication::IsRefusal(*unreachable.failure)) << "no server is no refusal";

    ScriptedHttpsServer server(dir.Path(), {{200, "{}"}});
    // This server is up and would answer 200, but its CA file is not given to the client, so the
    // failure can only come from checking the certificate.
    Use(server.BaseAddress(), "");
    const auto untrusted = GetTop({"dev", 1});
    ASSERT_TRUE(untrusted.failure) << "a certificate nobody vouches for is refused";
    // The client breaks off before it sends the form, so the device id does not reach a server it
    // could not verify.
    EXPECT_TRUE(server.ReceivedSoFar().empty());
}

TEST_F(ExchangeTest, ANameThatIsNotUtf8IsRefusedWithoutARequest) {
    ScriptedHttpsServer server(dir.Path(), {{200, R"({"code":0})"}});
    Use(server.BaseAddress(), server.CaFile());
    // 0xC3 opens a two-byte character and needs a byte from 0x80 to 0xBF after it; 0x28 is a plain
    // bracket.
    const auto out = Rename({"dev", std::string("\xc3\x28", 2)});
    EXPECT_TRUE(out.failure);
    // The scripted reply would have been a success, so both checks together show that the name was
    // stopped on the client's side.
    EXPECT_TRUE(server.ReceivedSoFar().empty());
}

// The game's own leaderboard server: the player's entry, a rival's public id, a rename.
TEST_F(ExchangeTest, ARoundWithTheLeaderboardServer) {
    leaderboard::testing::TestServer server(leaderboard::testing::Backend::Sqlite);
    Use("https://127.0.0.1:" + std::to_string(server.Port()), server.CaFile());
    const std::string me = MyGameUtils::DEVICE_ID();
    // The rival is entered first with 500 points, which puts the player's 150 in second place in
    // everything checked below.
    ASSERT_EQ(server.Client()->GetTop("rival-device", 500).status, 200);

    auto first = GetTop({me, 150});
    ASSERT_TRUE(first.success && *first.success) << first.failure.value_or("");
    const ResponseGetTop& top = **first.success;
    ASSERT_TRUE(top.myScore);
    EXPECT_EQ(top.myScore->id, me);
    EXPECT_EQ(top.myScore->score, 150);
    EXPECT_EQ(top.posAllTime, 2);
    ASSERT_TRUE(top.topAllTime);
    ASSERT_EQ(top.topAllTime->size(), 2u);
    EXPECT_EQ(top.topAllTime->at(0).score, 500);
    EXPECT_NE(top.topAllTime->at(0).id, "rival-device") << "other players' device ids stay on the server";
    // The player's own id does come back in the list, which lets a client recognise its own row
    // among the others.
    EXPECT_EQ(top.topAllTime->at(1).id, me);

    const auto renamed = Rename({me, "Mai"});
    ASSERT_TRUE(renamed.success && *renamed.success) << renamed.failure.value_or("");
    EXPECT_EQ((*renamed.success)->code, 0);
    // Sending the same best again leaves the order as it was, so index 1 is still the player and
    // only the name has changed.
    const auto again = GetTop({me, 150});
    ASSERT_TRUE(again.success && *again.success);
    EXPECT_EQ((*again.success)->myScore->name, "Mai");
    // The name has to be new in both places, the player's own entry and the row in the list.
    EXPECT_EQ((*again.success)->topAllTime->at(1).name, "Mai");
}

}  // namespace
}  // namespace tessera::testing
