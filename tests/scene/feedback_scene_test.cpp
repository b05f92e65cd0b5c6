// The shipped scene's sounds, graying switch and layout: the board registry fits the layout when
// the scene is made, every sound identifier has a source, the score display moves with the top
// bar, and the dump's `sounds` lists what was played since the last dump, in the game binary too.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "board/in_game_script.hpp"
#include "flow/main_audio.hpp"
#include "flow/screen_ctr.hpp"
#include "game/main_canvas.hpp"
#include "game/main_obj_control.hpp"
#include "platform/audio/mixer.hpp"
#include "platform/core/state_dump.hpp"
#include "platform/engine_fixture.hpp"
#include "scene/game_scene.hpp"

namespace tessera {
namespace {

// Builds the shipped scene in the test's own process, then reads its layout, its audio table and
// its state dump through the static accessors; the last test instead runs the game program in a
// shell and parses what it prints. Screen, Mixer, PlayerPrefs and StateDump hold process-wide
// state, so the fixture sets them up before each test and puts the screen size and dump back
// afterwards. A fixture test calls Build before it touches MainObjControl, MainAudio or
// MainCanvas.
class FeedbackScene : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Mixer::disabled = true;
        PlayerPrefs::Open("");
        StateDump::Clear();
    }
    void TearDown() override {
        Screen::width = 540;
        Screen::height = 1080;
        StateDump::Clear();
    }
    // The size goes in first because the layout is fitted while the scene is made. Calling this
    // again replaces the scene, so pointers taken from the earlier one must be fetched anew.
    void Build(int w, int h) {
        Screen::width = w;
        Screen::height = h;
        scene = std::make_unique<Scene>();
        BuildGameScene(*scene);
        RegisterDumpFields();
    }
    std::unique_ptr<Scene> scene;
};

TEST_F(FeedbackScene, TheBoardRegistryFitsTheLayoutWhenTheSceneIsMade) {
    // In the three phone rows size × w / h stays near 4.3, as in 8.6 × 540 / 1080; the 768 × 1024
    // row gives 7 × 0.75 = 5.25 instead.
    struct Case {
        int w, h;
        float size, cameraY, topY, bottomY;
    };
    // Half of 1080 × 2160, 1080 × 1920, 1080 × 2340 and 1536 × 2048: the same ratios, smaller art.
    const Case cases[] = {
        {540, 1080, 8.6f, 2.0f, -139, -0.68f},
        {540, 960, 7.65f, 2.38f, -128, -0.3f},
        {540, 1170, 9.3167f, 1.775f, -169.5f, -0.925f},
        {768, 1024, 7.0f, 2.4f, -98, 0.15f},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(std::to_string(tc.w) + "x" + std::to_string(tc.h));
        Build(tc.w, tc.h);
        ScreenCtr* layout = MainObjControl::Instant()->screenCtr;
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->myR, 8);
        EXPECT_EQ(layout->myC, 8);
        EXPECT_NEAR(layout->cam->orthographicSize, tc.size, 1e-3f);
        EXPECT_NEAR(layout->cam->transform()->position().y, tc.cameraY, 1e-3f);
        EXPECT_NEAR(layout->topRec->anchoredPosition.y, tc.topY, 1e-3f);
        EXPECT_NEAR(layout->bottomTrans->position().y, tc.bottomY, 1e-3f);
        EXPECT_EQ(MainCanvas::Main()->inGameScript->transform()->parent(), layout->topRec)
            << "the score display must move with the top bar";
    }
}

TEST_F(FeedbackScene, EverySoundIdentifierHasASource) {
    Build(540, 1080);
    MainAudio* audio = MainAudio::Main();
    ASSERT_NE(audio, nullptr);
    for (int id = 0; id < kTypeAudioCount; ++id) {
        const auto type = static_cast<TypeAudio>(id);
        // Stops here on a missing entry, because at() on the next line would throw.
        ASSERT_TRUE(audio->audioDict.count(type)) << TypeAudioName(type);
        EXPECT_GT(audio->audioDict.at(type)->clip->length(), 0) << TypeAudioName(type);
    }
}

TEST_F(FeedbackScene, TheDumpListsTheSoundsPlayedSinceTheLastDump) {
    Build(540, 1080);
    // Each StateDump::Build call empties the list it reports, so the order and number of calls in
    // this test matter.
    EXPECT_EQ(StateDump::Build()["sounds"], Json::array());
    MainAudio::Main()->PlaySound(TypeAudio::SoundStop);
    MainAudio::Main()->PlaySound(TypeAudio::SounCollect2);
    // The repeat shows that duplicates are kept, in playing order.
    MainAudio::Main()->PlaySound(TypeAudio::SoundStop);
    EXPECT_EQ(StateDump::Build()["sounds"], Json::parse(R"(["SoundStop", "SounCollect2", "SoundStop"])"));
    EXPECT_EQ(StateDump::Build()["sounds"], Json::array());
}

TEST(FeedbackBinary, TheHeadlessDumpCarriesTheSoundsField) {
    // The process id keeps test runs going on at the same time out of each other's preferences.
    const auto dir = std::filesystem::temp_directory_path() / ("tessera-feedback-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Standard error is dropped because all of the captured output is parsed as one JSON document.
    const std::string command = "printf 'frames 2\\ndump\\n' | SDL_AUDIODRIVER=dummy " + std::string(TESSERA_BINARY) +
                                " --headless --seed 5 --prefs " + (dir / "prefs.json").string() +
                                " --script - 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    ASSERT_TRUE(pipe);
    std::string out;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get())) out.append(buffer, n);
    std::filesystem::remove_all(dir);
    const Json dump = Json::parse(out);
    ASSERT_TRUE(dump.contains("sounds")) << out;
    EXPECT_EQ(dump["sounds"], Json::array());
}

}  // namespace
}  // namespace tessera
