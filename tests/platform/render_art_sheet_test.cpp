// The game binary's picture outputs: `--art-sheet` and the headless `screenshot` command both
// write PNG files of the expected size.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the built game as a separate process and judges it by its exit status and the PNG files it
// leaves. RunGame starts it through the shell, and ReadSize then takes the dimensions from the
// picture's header without decoding the image. Both tests work in one scratch directory per
// process, which they remove at the end and Scratch creates again on demand.
struct PngSize {
    bool ok = false;
    unsigned width = 0, height = 0;
};

PngSize ReadSize(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[24] = {};
    // A missing file or one shorter than 24 bytes fails the read and returns with ok still false.
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return {};
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(signature, signature + 8, head) || std::string(head + 12, head + 16) != "IHDR") return {};
    auto u32 = [&](int at) {
        return unsigned(head[at]) << 24 | unsigned(head[at + 1]) << 16 | unsigned(head[at + 2]) << 8 | head[at + 3];
    };
    return {true, u32(16), u32(20)};
}

fs::path Scratch(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / ("tessera-pictures-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir / name;
}

int RunGame(const std::string& args) {
    // The dummy driver lets the game start on a machine without a sound device.
    const std::string command =
        "SDL_AUDIODRIVER=dummy " + std::string(TESSERA_BINARY) + " " + args + " >/dev/null 2>&1";
    // The result is a wait status, not the bare exit code; 0 means a normal exit with code 0.
    return std::system(command.c_str());
}

TEST(ArtSheet, WritesOnePictureOfEverything) {
    const fs::path out = Scratch("sheet.png");
    ASSERT_EQ(RunGame("--headless --art-sheet " + out.string()), 0);
    const PngSize size = ReadSize(out);
    ASSERT_TRUE(size.ok);
    EXPECT_EQ(size.width, 1900u);
    EXPECT_GT(size.height, 1800u);
    // A picture that cannot be written has to show in the exit status, as the output is discarded.
    EXPECT_NE(RunGame("--headless --art-sheet /nonexistent-dir/sheet.png"), 0);
    fs::remove_all(out.parent_path());
}

TEST(Screenshot, HeadlessScriptWritesTheFrame) {
    const fs::path out = Scratch("frame.png");
    const fs::path script = Scratch("shot.txt");
    std::ofstream(script) << "frames 2\nscreenshot " << out.string() << "\nquit\n";
    // A preference file in the scratch directory keeps the run away from the user's own settings.
    ASSERT_EQ(
        RunGame("--headless --size 270x540 --prefs " + Scratch("prefs.json").string() + " --script " + script.string()),
        0);
    const PngSize size = ReadSize(out);
    ASSERT_TRUE(size.ok);
    EXPECT_EQ(size.width, 270u);
    EXPECT_EQ(size.height, 540u);
    fs::remove_all(out.parent_path());
}

}  // namespace
