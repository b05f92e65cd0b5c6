// The sounds kept on disk: what is written reads back sample for sample, and a file that is
// missing, cut short, damaged or of another shape is refused rather than played.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/sound_file.hpp"

namespace engine {
namespace {

class SoundFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the unique ending into the array itself, so this has to be a writable
        // buffer and not a string literal.
        char dir[] = "/tmp/tessera-sounds-XXXXXX";
        folder = mkdtemp(dir);
        // The nested folder does not exist yet, so Write has to create it.
        path = folder + "/nested/sounds.pcm";
        // Holds both ends of the 16-bit range. The second buffer differs in rate and channels, so
        // mixing up the two shows.
        a.samples = {0, 1, -1, 32767, -32768, 7};
        b.sampleRate = 22050;
        b.channels = 1;
        // i * 37 goes up to 184963, well past 16 bits, and the cast wraps it round to give varied
        // positive and negative samples.
        for (int i = 0; i < 5000; ++i) b.samples.push_back(int16_t(i * 37));
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::vector<char> Bytes() const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Truncates first, so a shorter content leaves no tail of the old file behind.
    void Put(const std::vector<char>& bytes) const {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
    }

    std::string folder, path;
    PcmBuffer a, b;
};

TEST_F(SoundFileTest, ReadsBackWhatWasWritten) {
    ASSERT_TRUE(SoundFile::Write(path, {a, b}));
    const auto file = SoundFile::Open(path, 2);
    ASSERT_TRUE(file);
    ASSERT_EQ(file->size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const PcmBuffer& want = i ? b : a;
        const PcmView& got = (*file)[i];
        EXPECT_EQ(got.sampleRate, want.sampleRate);
        EXPECT_EQ(got.channels, want.channels);
        EXPECT_EQ(got.Copy().samples, want.samples);
    }
    // The process ID is part of the temporary name; after a successful write no such file may
    // remain.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp" + std::to_string(getpid())));
}

// Starts from one good file and changes it in a single way per case, so every refusal has one
// cause.
TEST_F(SoundFileTest, RefusesWhatItCannotTrust) {
    ASSERT_TRUE(SoundFile::Write(path, {a, b}));
    const std::vector<char> good = Bytes();
    EXPECT_FALSE(SoundFile::Open(path, 3)) << "another count of sounds";
    EXPECT_FALSE(SoundFile::Open(folder + "/missing.pcm", 2));

    struct Case {
        const char* what;
        std::vector<char> bytes;
    };
    std::vector<Case> cases;
    // Two bytes are one whole 16-bit sample, so the cut leaves no half sample to give it away.
    cases.push_back({"cut short", {good.begin(), good.end() - 2}});
    cases.push_back({"longer", good});
    cases.back().bytes.push_back(0);
    cases.push_back({"a sample changed", good});
    // Flips one bit and keeps the length, so the damage can be noticed only from the content.
    cases.back().bytes[good.size() - 3] ^= 0x10;
    cases.push_back({"a row changed", good});
    cases.back().bytes[24] ^= 0x01;
    cases.push_back({"another magic", good});
    cases.back().bytes[0] = 'X';
    cases.push_back({"empty", {}});
    for (const Case& c : cases) {
        Put(c.bytes);
        EXPECT_FALSE(SoundFile::Open(path, 2)) << c.what;
    }
    Put(good);
    // The untouched bytes open again, which shows that the refusals came from the changes and not
    // from the rewriting.
    EXPECT_TRUE(SoundFile::Open(path, 2));
}

TEST_F(SoundFileTest, LivesInTheUsersCacheFolder) {
    const char* savedXdg = std::getenv("XDG_CACHE_HOME");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string keepXdg = savedXdg ? savedXdg : "";
    setenv("XDG_CACHE_HOME", "/var/tmp/c", 1);
    EXPECT_EQ(SoundFile::DefaultPath("3-1.0"), "/var/tmp/c/tessera/sounds-3-1.0.pcm");
    // The XDG rules call for an absolute path, so a relative one is ignored and the folder under
    // HOME is used.
    setenv("XDG_CACHE_HOME", "relative", 1);
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    if (!home.empty()) {
        EXPECT_EQ(SoundFile::DefaultPath("k"), home + "/.cache/tessera/sounds-k.pcm");
    }
    // The environment belongs to the whole process, so the old value is put back for later tests,
    // or the variable removed if it was not set.
    if (savedXdg) setenv("XDG_CACHE_HOME", keepXdg.c_str(), 1);
    else unsetenv("XDG_CACHE_HOME");
}

}  // namespace
}  // namespace engine
