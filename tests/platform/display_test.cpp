// The display backends: which one the options ask for, the off-screen one the headless runner
// steps (fixed 1/60 s frames, screenshots of the asked size), and a name no backend has.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/core/display.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/screen.hpp"

namespace engine::testing {
namespace {

// A PNG's width and height, from its header chunk.
std::pair<uint32_t, uint32_t> PngSize(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> b{std::istreambuf_iterator<char>(in), {}};
    // The 8-byte signature, the chunk's 4-byte length and its 4-byte type come first, so width
    // sits at 16 and height at 20, and 24 bytes must be there before either is read.
    if (b.size() < 24) return {0, 0};
    auto be32 = [&](size_t at) {
        // The casts keep the shifts unsigned: a plain byte is promoted to int, where one of 0x80
        // or more would not fit once shifted by 24.
        return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
    };
    return {be32(16), be32(20)};
}

TEST(Display, HeadlessOptionsAskForTheOffscreenBackend) {
    struct Case {
        bool headless, render;
        std::string_view backend;
    };
    // With headless set the backend is the same whether or not frames are rendered.
    for (const Case& c : {Case{true, true, "offscreen"}, Case{true, false, "offscreen"}, Case{false, true, "window"}}) {
        const DisplayOptions options{.headless = c.headless, .render = c.render};
        EXPECT_EQ(DisplayBackendName(options), c.backend) << "headless " << c.headless << " render " << c.render;
    }
}

TEST(Display, HeadlessDisplayStepsFixedFramesOffScreen) {
    std::string error;
    auto display = CreateDisplay({.width = 64, .height = 96, .headless = true}, error);
    ASSERT_TRUE(display) << error;
    // Creating the display is enough to set the static Screen values; no frame has run yet.
    EXPECT_EQ(Screen::width, 64);
    EXPECT_EQ(Screen::height, 96);
    EXPECT_EQ(Screen::pixelDensity, 1.0f);
    Scene scene;
    for (int frame = 0; frame < 3; ++frame) {
        display->PumpEvents(scene);
        // Compared exactly, because the step is a constant and not a measured time: a slow machine
        // must not change what a headless run simulates.
        EXPECT_EQ(display->NextFrameSeconds(), 1.0 / 60.0);
        display->Render(scene);
        display->Pace(scene);
    }
    const auto shot = std::filesystem::path(::testing::TempDir()) / "display_test_frame.png";
    ASSERT_TRUE(display->Screenshot(shot.string(), error)) << error;
    EXPECT_EQ(PngSize(shot), (std::pair<uint32_t, uint32_t>{64, 96}));
    std::filesystem::remove(shot);
}

TEST(Display, AnUnknownBackendIsRefusedByName) {
    std::string error;
    // The name alone fails here, since the same headless option opens a display in the test above.
    // The error has to quote the bad name and list both backends.
    EXPECT_EQ(OpenDisplay("framebuffer", {.headless = true}, error), nullptr);
    EXPECT_NE(error.find("\"framebuffer\""), std::string::npos) << error;
    EXPECT_NE(error.find("window"), std::string::npos) << error;
    EXPECT_NE(error.find("offscreen"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine::testing
