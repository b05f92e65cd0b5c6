// The game end to end with a leaderboard server: a seeded game played through the binary to its
// end, then the leaderboard opened from the game-over panel. The request carries the best and the
// record of the game that set it, which plays back to that score by the shipped rules; the own row
// shows the score the server answers, and a refused record is retried like any failure; a best
// from before records leaves the best recorded game ranked.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "e2e/play_to_game_over.hpp"
#include "leaderboard/score_format.hpp"
#include "rules/game.hpp"
#include "rules/replay.hpp"
#include "rules/rules.hpp"
#include "rules/shipped_rules.hpp"
#include "scene/scene_values.hpp"
#include "scripted_https_server.hpp"
#include "temp_dir.hpp"
#include "test_server.hpp"

namespace tessera::testing {
namespace {

// One field of a form, percent-decoded; none when the form lacks it.
std::optional<std::string> FormField(const std::string& form, const std::string& name) {
    for (size_t at = 0; at <= form.size();) {
        const size_t end = std::min(form.find('&', at), form.size());
        const std::string pair = form.substr(at, end - at);
        const size_t eq = pair.find('=');
        if (pair.substr(0, eq) == name) {
            const std::string raw = eq == std::string::npos ? "" : pair.substr(eq + 1);
            std::string value;
            for (size_t i = 0; i < raw.size(); ++i) {
                if (raw[i] == '+') {
                    value += ' ';
                } else if (raw[i] == '%' && i + 2 < raw.size()) {
                    value += static_cast<char>(std::stoi(raw.substr(i + 1, 2), nullptr, 16));
                    i += 2;
                } else {
                    value += raw[i];
                }
            }
            return value;
        }
        at = end + 1;
    }
    return std::nullopt;
}

// The getTop requests among those the server received (the game asks newGame for seeds too).
std::vector<ScriptedHttpsServer::Received> GetTops(ScriptedHttpsServer& server) {
    std::vector<ScriptedHttpsServer::Received> getTops;
    for (auto& request : server.ReceivedSoFar())
        if (request.target == "/api/leaderboards/getTop") getTops.push_back(std::move(request));
    return getTops;
}

// The binary on fresh preferences, its leaderboard the server at `address` trusted through `caFile`.
std::vector<std::string> LeaderboardAt(const std::string& address, const std::string& caFile) {
    return {"--leaderboard", address, "--ca-file", caFile};
}

// Plays the seeded game to its end and lets the score's count-up finish, so the best is stored;
// the dump of that moment.
Json PlayedToTheEnd(GameProcess& game) {
    EXPECT_TRUE(PlayToGameOver(game));
    game.Send("wait 2");
    return game.Dump();
}

// The game's frames run far ahead of the network's real time: each step waits for the replies in
// flight before its frames, until the own row has a score or ten seconds of the game have passed
// (the screen's retries come two seconds apart).
Json OnceTheOwnRowIsFilled(GameProcess& game) {
    Json state = game.Dump();
    for (int step = 0; step < 100 && state["ownEntry"]["score"] == ""; ++step) {
        game.Send("wait-network");
        game.Send("wait 0.1");
        state = game.Dump();
    }
    return state;
}

TEST(BestGameReport, TheRequestCarriesTheBestGamesRecordAndTheOwnRowShowsTheServersScore) {
    leaderboard::testing::TempDir dir;
    constexpr int kProven = 4321;
    ScriptedHttpsServer server(dir.Path(),
                               {{422, R"({"error":"the score is below what the record proves"})", {}, "bestscore"},
                                {200,
                                 R"({"myScore":{"id":"x","score":4321,"name":"Mai","updateTime":1},"posToday":2,)"
                                 R"("topTopday":[{"id":"y","score":9000,"name":"Lê","updateTime":1}]})",
                                 {},
                                 "bestscore"},
                                {404, R"({"code":4,"message":"No such path."})"}});
    GameProcess game(7, GameProcess::ReturningPlayerPrefs(),
                     LeaderboardAt(server.BaseAddress(), server.CaFile().string()));
    const Json over = PlayedToTheEnd(game);
    ASSERT_EQ(over["state"], "GameOver");
    const int best = over["best"];
    ASSERT_GT(best, 0);
    ASSERT_NE(best, kProven) << "the own row must tell the server's score from the game's";
    ASSERT_TRUE(over["prefs"].contains("bestreplay"));
    EXPECT_TRUE(GetTops(server).empty()) << "no score is sent before the leaderboard opens";

    Click(game, "leaderboard");
    const Json shown = OnceTheOwnRowIsFilled(game);
    EXPECT_EQ(shown["state"], "LeaderBorad") << "a refusal leaves the screen open, as any failure does";
    EXPECT_EQ(shown["ownEntry"]["score"], ScoreFormat(kProven));
    EXPECT_EQ(shown["ownEntry"]["name"], "(You) Mai");
    EXPECT_EQ(shown["ownEntry"]["position"], "2");

    const auto sent = GetTops(server);
    ASSERT_EQ(sent.size(), 2u) << "the refused request, then the screen's retry";
    for (const auto& request : sent) {
        EXPECT_EQ(FormField(request.body, "bestscore"), std::to_string(best)) << request.body;
        const std::optional<std::string> record = FormField(request.body, "replay");
        ASSERT_TRUE(record) << request.body;
        EXPECT_EQ(*record, over["prefs"]["bestreplay"]);
        rules::ReplayError why = rules::ReplayError::None;
        const std::optional<rules::Replay> replay = rules::DecodeReplay(*record, &why);
        ASSERT_TRUE(replay) << rules::ReplayErrorText(why);
        const rules::Rules rules(rules::ShippedRulesConfig(replay->rows, replay->cols, scene::PaletteValues{}.count));
        const std::optional<rules::Game> played = rules::PlayReplay(rules, *replay, &why);
        ASSERT_TRUE(played) << rules::ReplayErrorText(why);
        EXPECT_EQ(played->score, best) << "the record proves the best sent beside it";
        EXPECT_TRUE(played->over);
    }
}

// The game's own server, ranking every proven score, plays the game's record again, ranks the
// game and answers with the player's entry, which the own row shows as the game scored it.
TEST(BestGameReport, TheLeaderboardServerRanksTheGameAndTheOwnRowShowsItsScore) {
    leaderboard::testing::TestServer server(leaderboard::testing::Backend::Sqlite, [](leaderboard::Config& config) {
        config.scores = leaderboard::ScorePolicy::Proven;
    });
    GameProcess game(7, GameProcess::ReturningPlayerPrefs(),
                     LeaderboardAt("https://127.0.0.1:" + std::to_string(server.Port()), server.CaFile().string()));
    const Json over = PlayedToTheEnd(game);
    ASSERT_EQ(over["state"], "GameOver");
    const int best = over["best"];
    ASSERT_GT(best, 0);

    Click(game, "leaderboard");
    const Json shown = OnceTheOwnRowIsFilled(game);
    EXPECT_EQ(shown["ownEntry"]["score"], ScoreFormat(best));
    EXPECT_EQ(shown["ownEntry"]["position"], "1");
    EXPECT_EQ(server.Replays().Played(), 1u) << "the game's record was played again once";
}

// A best from before games were recorded stands above every game played since: the server ranks
// the best recorded game, which the game keeps beside the best and sends, and the own row notes
// that its score is that game's.
TEST(BestGameReport, ABestFromBeforeRecordsLeavesTheBestRecordedGameRankedAndNoted) {
    leaderboard::testing::TestServer server(leaderboard::testing::Backend::Sqlite, [](leaderboard::Config& config) {
        config.scores = leaderboard::ScorePolicy::Proven;
    });
    constexpr int kOldBest = 100000;
    GameProcess game(7, GameProcess::PrefsWith({{"timeplay", 1}, {"best", kOldBest}}),
                     LeaderboardAt("https://127.0.0.1:" + std::to_string(server.Port()), server.CaFile().string()));
    const Json over = PlayedToTheEnd(game);
    ASSERT_EQ(over["state"], "GameOver");
    const int played = over["score"];
    ASSERT_GT(played, 0);
    EXPECT_EQ(over["best"], kOldBest);
    EXPECT_EQ(over["prefs"].value("bestreplayscore", 0), played) << over["prefs"].dump();

    Click(game, "leaderboard");
    const Json shown = OnceTheOwnRowIsFilled(game);
    EXPECT_EQ(shown["ownEntry"]["score"], ScoreFormat(played));
    EXPECT_EQ(shown["ownEntry"]["note"], "Best recorded game");
}

// Under the verified policy a game ranks only on a seed the server handed out: the game asks for
// one at launch, the next game started plays on it and records its ticket, and the server ranks it.
TEST(BestGameReport, AGameOnAHandedOutSeedRanksUnderTheVerifiedPolicy) {
    leaderboard::testing::TestServer server(leaderboard::testing::Backend::Sqlite, [](leaderboard::Config& config) {
        config.scores = leaderboard::ScorePolicy::Verified;
    });
    GameProcess game(7, GameProcess::ReturningPlayerPrefs(),
                     LeaderboardAt("https://127.0.0.1:" + std::to_string(server.Port()), server.CaFile().string()));
    game.Send("wait 1");
    game.Send("wait-network");
    game.Send("click pause");
    game.Send("wait 0.5");
    game.Send("click restart");
    game.Send("wait 1");
    const Json over = PlayedToTheEnd(game);
    ASSERT_EQ(over["state"], "GameOver");
    const int best = over["best"];
    ASSERT_GT(best, 0);
    const std::optional<rules::Replay> replay = rules::DecodeReplay(over["prefs"]["bestreplay"].get<std::string>());
    ASSERT_TRUE(replay);
    EXPECT_EQ(replay->version, 2);
    EXPECT_FALSE(replay->ticket.empty()) << "the game restarted on the seed handed out at launch";

    Click(game, "leaderboard");
    const Json shown = OnceTheOwnRowIsFilled(game);
    EXPECT_EQ(shown["ownEntry"]["score"], ScoreFormat(best));
    EXPECT_EQ(shown["ownEntry"]["position"], "1");
}

}  // namespace
}  // namespace tessera::testing
