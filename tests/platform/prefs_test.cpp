// The preference store: round trip, damaged and missing files, an unwritable place, and a kill in
// the middle of a write.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/prefs.hpp"

namespace engine {
namespace {
namespace fs = std::filesystem;

// Exercises the static PlayerPrefs store against a real file in a scratch directory made for each
// test. Most tests set entries, call Open again on the same path and read back, so that the values
// come from disk and not from memory. Others put damaged or mistyped text in the file first, or
// kill a writing process. As the store outlives the fixture, TearDown reopens it elsewhere before
// deleting the directory.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep test processes running side by side out of each
        // other's files.
        dir = fs::temp_directory_path() / ("tessera-prefs-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "prefs.json").string();
    }
    void TearDown() override {
        PlayerPrefs::Open("");
        fs::remove_all(dir);
    }
    // The temporary stream closes at the end of the statement, so the text is in the file before a
    // following Open reads it.
    void Write(const std::string& text) { std::ofstream(path) << text; }

    fs::path dir;
    std::string path;
};

TEST_F(PrefsTest, EntriesSurviveReopeningWithOwnerOnlyPermissions) {
    PlayerPrefs::Open(path);
    PlayerPrefs::SetInt("best", 120);
    PlayerPrefs::SetString("continuedata", "1+2+O1");
    PlayerPrefs::SetInt("sound", 0);
    PlayerPrefs::DeleteKey("sound");
    PlayerPrefs::Open(path);
    EXPECT_EQ(PlayerPrefs::GetInt("best"), 120);
    EXPECT_EQ(PlayerPrefs::GetString("continuedata"), "1+2+O1");
    EXPECT_FALSE(PlayerPrefs::HasKey("sound"));
    // The caller's default comes back, not the 0 stored before the key was deleted.
    EXPECT_EQ(PlayerPrefs::GetInt("sound", 1), 1);
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(PrefsTest, ABatchReachesTheFileWholeWhenItEnds) {
    PlayerPrefs::Open(path);
    PlayerPrefs::SetInt("best", 10);
    {
        // Batches nest: the end of the inner one must not write, only the end of the outer one.
        const PlayerPrefs::Batch outer;
        PlayerPrefs::SetInt("best", 250);
        {
            const PlayerPrefs::Batch inner;
            PlayerPrefs::SetString("bestreplay", "1.8x8.1.N.");
        }
        // Still open: the file holds neither half of the pair.
        std::ifstream before(path);
        const std::string text((std::istreambuf_iterator<char>(before)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("10"), std::string::npos) << text;
        EXPECT_EQ(text.find("bestreplay"), std::string::npos) << text;
    }
    PlayerPrefs::Open(path);
    EXPECT_EQ(PlayerPrefs::GetInt("best"), 250);
    EXPECT_EQ(PlayerPrefs::GetString("bestreplay"), "1.8x8.1.N.");
}

TEST_F(PrefsTest, DamagedFileReadsAsEmptyAndIsKeptAside) {
    // Cut-off text, an array in place of an object, a fraction, a nested object and an empty file:
    // one unsupported value is enough for the file to count as damaged.
    const char* damaged[] = {"{\"best\": 12", "[1,2,3]", "{\"best\": 1.5}", "{\"best\": {\"x\": 1}}", ""};
    for (const char* text : damaged) {
        Write(text);
        PlayerPrefs::Open(path);
        EXPECT_FALSE(PlayerPrefs::HasKey("best")) << text;
        PlayerPrefs::SetInt("best", 3);
        PlayerPrefs::Open(path);
        EXPECT_EQ(PlayerPrefs::GetInt("best"), 3) << text;
        fs::remove(path);
    }
    EXPECT_TRUE(fs::exists(path + ".damaged"));
}

TEST_F(PrefsTest, TypeMismatchReadsTheDefault) {
    // Both values are of supported types, so the file is not damaged; only the type asked for
    // differs.
    Write(R"({"best": "many", "name": 4})");
    PlayerPrefs::Open(path);
    EXPECT_EQ(PlayerPrefs::GetInt("best", 5), 5);
    EXPECT_EQ(PlayerPrefs::GetString("name", "x"), "x");
}

TEST_F(PrefsTest, UnwritablePlaceKeepsEntriesInMemory) {
    Write("{}");
    const std::string blocked = path + "/prefs.json";  // a directory under a regular file cannot exist
    PlayerPrefs::Open(blocked);
    PlayerPrefs::SetInt("best", 42);
    EXPECT_FALSE(PlayerPrefs::persisted());
    EXPECT_EQ(PlayerPrefs::GetInt("best"), 42);
}

TEST_F(PrefsTest, KillDuringWritesLeavesTheOldOrTheNewFile) {
    // A child rewrites a large entry as fast as it can; it is killed at a range of moments, and
    // every time the file must parse and hold one complete value.
    for (int round = 0; round < 20; ++round) {
        // The kill comes 2 ms after the fork in round 0 and 30.5 ms after it in round 19. The file
        // stays between rounds, so later children replace an existing one.
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PlayerPrefs::Open(path);
            // The loop has no end, so the child never returns into the test runner; only the
            // signal stops it.
            for (int i = 0;; ++i) PlayerPrefs::SetString("blob", std::string(20000, char('a' + i % 26)));
        }
        ::usleep(2000 + round * 1500);
        ::kill(child, SIGKILL);
        // Waiting reaps the child and makes sure that nobody is still writing when the file is
        // opened below.
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!fs::exists(path)) continue;  // killed before the first rename
        PlayerPrefs::Open(path);
        ASSERT_FALSE(fs::exists(path + ".damaged")) << "round " << round;
        const std::string blob = PlayerPrefs::GetString("blob");
        ASSERT_EQ(blob.size(), 20000u) << "round " << round;
        // Each value repeats one letter, so a mixture of two writes would show a second one even
        // at the right length.
        EXPECT_EQ(blob.find_first_not_of(blob[0]), std::string::npos);
    }
}

}  // namespace
}  // namespace engine
