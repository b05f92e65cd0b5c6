// The built game run headless as a child process, driven line by line through its script on
// standard input; each `dump` is read back as JSON, and after every line sent the game's view is
// checked against its game (`viewMatchesGame`).
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/json.hpp"

namespace tessera::testing {

using engine::Json;

class GameProcess {
public:
    /// A game on preferences of its own, of a player who has had the tutorial.
    explicit GameProcess(unsigned seed) : GameProcess(seed, ReturningPlayerPrefs()) {}
    /// A game on the preferences file `prefs`, which outlives it for the next start; `options` go
    /// on its command line after the runner's own.
    GameProcess(unsigned seed, std::string prefs, std::vector<std::string> options = {}) : prefs_(std::move(prefs)) {
        std::vector<std::string> args = {TESSERA_BINARY, "--headless", "--seed",   std::to_string(seed),
                                         "--prefs",      prefs_,       "--script", "-"};
        args.insert(args.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int toGame[2], fromGame[2];
        if (pipe(toGame) != 0 || pipe(fromGame) != 0) std::abort();
        pid_ = fork();
        if (pid_ == 0) {
            dup2(toGame[0], 0);
            dup2(fromGame[1], 1);
            close(toGame[1]);
            close(fromGame[0]);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            execv(TESSERA_BINARY, argv.data());
            _exit(127);
        }
        close(toGame[0]);
        close(fromGame[1]);
        in_ = fdopen(toGame[1], "w");
        out_ = fdopen(fromGame[0], "r");
    }
    ~GameProcess() {
        Write("quit");
        fclose(in_);
        fclose(out_);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    /// Sends a line of script, then checks that what the game shows is the game being played.
    void Send(const std::string& line) {
        Write(line);
        if (line == "quit") return;
        Write("dump");
        const Json state = CheckedState();
        // The sounds a dump reports are those since the last one: the check keeps them for the
        // test's own next dump.
        if (state.contains("sounds")) {
            for (const Json& sound : state["sounds"]) heardSinceDump_.push_back(sound);
        }
    }
    /// Sends `dump` and reads the state back, checked as after every step.
    Json Dump() {
        Write("dump");
        Json state = CheckedState();
        if (state.contains("sounds")) {
            for (const Json& sound : state["sounds"]) heardSinceDump_.push_back(sound);
            state["sounds"] = std::exchange(heardSinceDump_, Json::array());
        }
        return state;
    }

    /// A preferences path in a new empty directory: the game's first start.
    static std::string FreshPrefs() {
        char prefsDir[] = "/tmp/tessera-e2e-XXXXXX";
        return std::string(mkdtemp(prefsDir)) + "/prefs.json";
    }
    /// Fresh preferences holding `entries`.
    static std::string PrefsWith(const Json& entries) {
        const std::string path = FreshPrefs();
        std::ofstream(path) << entries.dump();
        return path;
    }
    /// Fresh preferences of a player past the first start's tutorial.
    static std::string ReturningPlayerPrefs() { return PrefsWith({{"timeplay", 1}}); }

private:
    void Write(const std::string& line) {
        fputs((line + "\n").c_str(), in_);
        fflush(in_);
    }
    // The dump the game writes next, with its view checked against its game.
    Json CheckedState() {
        std::string line;
        for (int ch; (ch = fgetc(out_)) != EOF && ch != '\n';) line.push_back(static_cast<char>(ch));
        Json state = Json::parse(line, nullptr, false);
        EXPECT_FALSE(state.is_discarded()) << "not a dump: " << line;
        if (state.is_discarded()) return Json::object();
        EXPECT_EQ(state.value("viewMatchesGame", false), true) << state["viewDifferences"];
        return state;
    }

    pid_t pid_ = -1;
    FILE* in_ = nullptr;
    FILE* out_ = nullptr;
    std::string prefs_;
    Json heardSinceDump_ = Json::array();
};

}  // namespace tessera::testing
