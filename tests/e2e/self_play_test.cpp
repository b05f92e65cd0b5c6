// Headless self-play run as the player would launch it: the per-game lines and the totals line
// hold what the rules allow, and a seed replays the same games.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/json.hpp"

namespace tessera::testing {
namespace {

using engine::Json;

struct SelfPlayOutput {
    int status = -1;
    std::vector<Json> lines;
    /// The preferences the run left behind.
    Json prefs;
};

// Runs the game with these arguments after `--headless --autoplay`, a fresh preferences file and
// no sound device; every line it prints on standard output is parsed as JSON.
SelfPlayOutput SelfPlay(std::vector<std::string> args) {
    char dir[] = "/tmp/tessera-selfplay-XXXXXX";
    const std::string prefs = std::string(mkdtemp(dir)) + "/prefs.json";
    args.insert(args.begin(), {TESSERA_BINARY, "--headless", "--autoplay", "--prefs", prefs});
    int fromGame[2];
    if (pipe(fromGame) != 0) std::abort();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fromGame[1], 1);
        close(fromGame[0]);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(TESSERA_BINARY, argv.data());
        _exit(127);
    }
    close(fromGame[1]);
    SelfPlayOutput run;
    FILE* out = fdopen(fromGame[0], "r");
    std::string line;
    for (int ch; (ch = fgetc(out)) != EOF;) {
        if (ch != '\n') {
            line.push_back(static_cast<char>(ch));
            continue;
        }
        run.lines.push_back(Json::parse(line, nullptr, false));
        EXPECT_FALSE(run.lines.back().is_discarded()) << "not JSON: " << line;
        line.clear();
    }
    fclose(out);
    waitpid(pid, &run.status, 0);
    run.prefs = Json::parse(std::ifstream(prefs), nullptr, false);
    return run;
}

TEST(SelfPlayRun, OneGameEndsWithItsLineAndTheTotals) {
    const SelfPlayOutput run = SelfPlay({"--games", "1", "--seed", "11", "--timescale", "50", "--no-render"});
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 0);
    ASSERT_EQ(run.lines.size(), 2u);
    const Json& game = run.lines[0];
    for (const char* key : {"score", "moves", "sets", "gameSeconds", "realSeconds"})
        EXPECT_TRUE(game.contains(key)) << key;
    const int moves = game["moves"], sets = game["sets"];
    // A set is dealt once the last one is used up, and a fresh set always has a piece that fits:
    // the game ends after one or two pieces of its last set.
    EXPECT_GE(sets, 1);
    EXPECT_GE(moves, 3 * (sets - 1) + 1);
    EXPECT_LE(moves, 3 * (sets - 1) + 2);
    // A move takes the hold, the glide and the two pauses: 4.3 game seconds.
    EXPECT_GE(game["gameSeconds"].get<double>(), 4.3 * moves - 1.0);
    EXPECT_GE(game["score"].get<int>(), moves);

    const Json& totals = run.lines[1];
    EXPECT_EQ(totals["games"], 1);
    EXPECT_EQ(totals["highestScore"], game["score"]);
    EXPECT_DOUBLE_EQ(totals["meanScore"].get<double>(), game["score"].get<double>());
    EXPECT_EQ(totals["moves"], moves);
    EXPECT_GT(totals["movesPerRealSecond"].get<double>(), 0);
    // Self-play on a first start plays normal games and leaves the tutorial for the player.
    EXPECT_EQ(run.prefs.value("timeplay", 0), 0);
}

TEST(SelfPlayRun, TryAgainStartsEachNextGameAfresh) {
    // At the highest time scale a whole panel entrance passes in a frame or two.
    for (const char* timeScale : {"50", "1000"}) {
        const SelfPlayOutput run = SelfPlay({"--games", "3", "--seed", "8", "--timescale", timeScale, "--no-render"});
        ASSERT_TRUE(WIFEXITED(run.status));
        EXPECT_EQ(WEXITSTATUS(run.status), 0) << "time scale " << timeScale;
        ASSERT_EQ(run.lines.size(), 4u) << "time scale " << timeScale;
        double sum = 0;
        for (size_t g = 0; g < 3; ++g) {
            const Json& game = run.lines[g];
            const int moves = game["moves"], sets = game["sets"];
            // Sets and moves are counted from this game's start: carried over from the last game
            // they would break the deal's rhythm of three pieces a set.
            EXPECT_GE(moves, 3 * (sets - 1) + 1) << "game " << g;
            EXPECT_LE(moves, 3 * (sets - 1) + 2) << "game " << g;
            sum += game["score"].get<double>();
        }
        EXPECT_EQ(run.lines[3]["games"], 3);
        EXPECT_DOUBLE_EQ(run.lines[3]["meanScore"].get<double>(), sum / 3);
    }
}

TEST(SelfPlayRun, ASeedReplaysTheSameGame) {
    const std::vector<std::string> args = {"--games", "1", "--seed", "4", "--timescale", "50", "--no-render"};
    const SelfPlayOutput first = SelfPlay(args), second = SelfPlay(args);
    ASSERT_EQ(first.lines.size(), 2u);
    ASSERT_EQ(second.lines.size(), 2u);
    for (const char* key : {"score", "moves", "sets", "gameSeconds"})
        EXPECT_EQ(first.lines[0][key], second.lines[0][key]) << key;
}

}  // namespace
}  // namespace tessera::testing
