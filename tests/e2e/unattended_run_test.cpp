// Runs nobody plays by hand (headless scripts, self-play) as a user starts them, without --prefs:
// the player's own preferences stay as they were, the run's throw-away file goes with it, and only
// what went wrong reaches stderr unless a log level asks for more.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tessera::testing {
namespace {

namespace fs = std::filesystem;

// A missing or empty file reads as an empty string, so a caller that needs output has to check for
// it separately.
std::string Read(const fs::path& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

// A home of its own: the player's preferences under its XDG data folder, an empty TMPDIR.
struct Home {
    fs::path root;
    fs::path playerPrefs;
    fs::path tmp;

    Home() {
        // mkdtemp replaces the six X's in place, so the template has to be a writable array and
        // not a string literal.
        char dir[] = "/tmp/tessera-home-XXXXXX";
        root = mkdtemp(dir);
        playerPrefs = root / "data/tessera/prefs.json";
        tmp = root / "tmp";
        fs::create_directories(playerPrefs.parent_path());
        fs::create_directories(tmp);
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk before a game starts.
        std::ofstream(playerPrefs) << R"({"timeplay":1,"best":7,"username":"Ann"})";
    }
    ~Home() { fs::remove_all(root); }

    struct Run {
        // The raw word from waitpid, to be read with WIFEXITED and WEXITSTATUS; it stays -1 if
        // waitpid fails.
        int status = -1;
        std::string out, err;
    };
    // The game with `args`, its standard input from `script`, in this home.
    Run Game(std::vector<std::string> args, const std::string& script = "") const {
        // Written and closed before the fork, so the child finds the whole script; an empty one
        // gives it end of file at once.
        std::ofstream(root / "script") << script;
        args.insert(args.begin(), TESSERA_BINARY);
        const pid_t pid = fork();
        if (pid == 0) {
            // The child leaves through _exit, not exit, so that it does not run the test runner's
            // exit handlers or flush output buffers copied by the fork.
            if (!freopen((root / "script").c_str(), "r", stdin) || !freopen((root / "out").c_str(), "w", stdout) ||
                !freopen((root / "err").c_str(), "w", stderr))
                _exit(127);
            // Set after the fork, so only the child's environment changes and the test runner
            // keeps its own.
            setenv("HOME", root.c_str(), 1);
            setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
            setenv("TMPDIR", tmp.c_str(), 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            // These pointers lead into the strings of `args`, which must stay untouched until
            // execv; the list has to end with a null pointer.
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(TESSERA_BINARY, argv.data());
            // Reached only when execv fails; the test then sees exit status 127.
            _exit(127);
        }
        Run run;
        // Waits for the game to end, so both output files are complete when they are read.
        waitpid(pid, &run.status, 0);
        run.out = Read(root / "out");
        run.err = Read(root / "err");
        return run;
    }
};

struct UnattendedCase {
    const char* name;
    std::vector<std::string> args;
    const char* script;
};

TEST(UnattendedRun, LeavesThePlayersPreferencesAndTakesItsOwnAwayAtExit) {
    const std::vector<UnattendedCase> cases = {
        {"self-play",
         {"--headless", "--autoplay", "--games", "1", "--seed", "3", "--timescale", "50", "--no-render"},
         ""},
        {"script",
         {"--headless", "--seed", "3", "--script", "-"},
         "wait 1\ndrag 1 0 0\nwait 1\napp-pause\ndump\nquit\n"},
    };
    for (const UnattendedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Home home;
        const std::string before = Read(home.playerPrefs);
        const Home::Run run = home.Game(c.args, c.script);
        // An exit status means something only after a normal exit, so a run killed by a signal
        // stops the test here.
        ASSERT_TRUE(WIFEXITED(run.status));
        EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.err;
        // Guards the checks below: a run that did nothing would leave the preferences alone too.
        EXPECT_FALSE(run.out.empty());
        EXPECT_EQ(Read(home.playerPrefs), before);
        EXPECT_TRUE(fs::is_empty(home.tmp)) << "the throw-away folder outlived the run";
        EXPECT_EQ(run.err.find("[info]"), std::string::npos) << run.err;
    }
}

TEST(UnattendedRun, SaysWhereItsPreferencesAreAtTheInfoLevel) {
    const Home home;
    const Home::Run run = home.Game({"--headless", "--frames", "1", "--log-level", "info"});
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.err;
    EXPECT_NE(run.err.find("tessera: [info] preferences: a throw-away file, " + home.tmp.string() + "/tessera-"),
              std::string::npos)
        << run.err;
}

TEST(UnattendedRun, AGivenPreferencesFileIsUsed) {
    const Home home;
    const Home::Run run =
        home.Game({"--headless", "--prefs", home.playerPrefs.string(), "--script", "-"}, "frames 1\ndump\nquit\n");
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.err;
    // The 7 is the best score that Home writes into the player's file, so finding it in the dump
    // shows that this file was read.
    EXPECT_NE(run.out.find("\"best\":7"), std::string::npos) << run.out;
}

TEST(UnattendedRun, AScriptThatCannotBeOpenedSaysWhoAndWhy) {
    const Home home;
    const Home::Run run = home.Game({"--headless", "--script", (home.root / "none").string()});
    EXPECT_EQ(WEXITSTATUS(run.status), 2);
    // Compares the whole of stderr, so any further line fails the test as well.
    EXPECT_EQ(run.err,
              "tessera: cannot open the script " + (home.root / "none").string() + ": No such file or directory\n");
}

}  // namespace
}  // namespace tessera::testing
