// The board's graying at game over: every block ends at a gray level of its own colour (about one
// in five keeps it), the visits take one pause per occupied cell whatever the empty cells, one
// block steps through its levels at the set pace, and the world grayscale switch fades.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "board/color_controller.hpp"
#include "board_fixture.hpp"

namespace tessera::testing {
namespace {

class GridGray : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        // A distinct sprite per palette colour and gray level, so the level a block shows can be
        // read back from its renderer.
        for (auto& sprite : colors->preloadSprite) sprite = std::make_shared<Sprite>();
        grid->waitUnit = 0.1f;
        grid->durationGrayStep = 0.1f;
    }

    CubeUnit* Block(int r, int c, int id) {
        CubeUnit* cube = Put(r, c, id);
        cube->SetSprite(SpriteData{colors->GetSprite(id, 0), id});
        return cube;
    }

    // The gray level the block shows, or -1 when its sprite is not one of its colour's levels.
    int LevelShown(const CubeUnit* cube) const {
        for (int g = 0; g < ColorControl::kGrayLevels; ++g)
            if (cube->render->sprite == colors->GetSprite(cube->myData.ID, g)) return g;
        return -1;
    }

    // Steps until no routine runs any more; the number of frames it took.
    int RunToEnd(int limit = 2000) {
        int frames = 0;
        while (scene.routines.RunningCount() > 0 && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(GridGray, EveryBlockEndsAtAGrayOfItsOwnColourAndKeepsItsColourData) {
    std::map<int, int> levels;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        SetUp();
        std::vector<CubeUnit*> blocks;
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c) blocks.push_back(Block(r, c, (r + c) % kPaletteSize));
        const std::vector<std::string> before = grid->Rows();
        Random::InitState(seed);
        grid->StartCoroutine(grid->StartGrayScale(false));
        RunToEnd();
        EXPECT_EQ(grid->Rows(), before) << "graying must leave the board's cells as they are";
        for (CubeUnit* cube : blocks) {
            const int id = (cube->row + cube->col) % kPaletteSize;
            EXPECT_EQ(cube->myData.ID, id);
            EXPECT_EQ(cube->myData.sprite, colors->GetSprite(id, 0)) << "graying must not touch the block's colour";
            const int level = LevelShown(cube);
            ASSERT_GE(level, 0) << "block (" << cube->row << "," << cube->col << ") shows a sprite of another colour";
            ++levels[level];
        }
    }
    // 512 uniform draws from 0 to 4: every level occurs, and the colour is kept about one time in five.
    for (int g = 0; g < ColorControl::kGrayLevels; ++g) EXPECT_GT(levels[g], 60) << "level " << g;
    EXPECT_LT(levels[0], 150);
}

TEST_F(GridGray, VisitsTheBlocksInRandomOrder) {
    for (int c = 0; c < 8; ++c) Block(0, c, 1);
    Random::InitState(3);
    grid->StartCoroutine(grid->StartGrayScale(false));
    // The order in which blocks first show gray is not the board's row order.
    std::vector<int> firstGrayed;
    for (int frame = 0; frame < 60 && firstGrayed.size() < 8; ++frame) {
        for (int c = 0; c < 8; ++c)
            if (LevelShown(grid->grid(0, c)) > 0 &&
                std::find(firstGrayed.begin(), firstGrayed.end(), c) == firstGrayed.end())
                firstGrayed.push_back(c);
        Step();
    }
    ASSERT_GE(firstGrayed.size(), 3u);
    EXPECT_FALSE(std::is_sorted(firstGrayed.begin(), firstGrayed.end())) << "the blocks were grayed in board order";
}

TEST_F(GridGray, TakesOnePausePerOccupiedCellWhateverTheEmptyOnes) {
    // Twenty blocks scattered over the board: twenty pauses of 0.1 s, i.e. 120 frames, also for
    // the blocks that keep their colour.
    std::vector<CubeUnit*> blocks;
    for (int k = 0; k < 20; ++k) blocks.push_back(Block((k * 3) % 8, (k * 5 + k / 8) % 8, 2));
    Random::InitState(11);
    const Coroutine graying = grid->StartCoroutine(grid->StartGrayScale(false));
    Steps(119);
    EXPECT_TRUE(scene.routines.IsRunning(graying));
    Step();
    EXPECT_FALSE(scene.routines.IsRunning(graying));
    RunToEnd();
    ASSERT_TRUE(std::any_of(blocks.begin(), blocks.end(), [&](CubeUnit* b) { return LevelShown(b) == 0; }))
        << "choose a seed under which some block keeps its colour";
}

TEST_F(GridGray, AnEmptyBoardEndsInTheFirstStep) {
    const Coroutine graying = grid->StartCoroutine(grid->StartGrayScale(false));
    EXPECT_FALSE(scene.routines.IsRunning(graying));
}

TEST_F(GridGray, GrayScaleMapStartsTheGrayingOnTheBoard) {
    Block(4, 4, 3);
    grid->GrayScaleMap(true);
    EXPECT_GT(scene.routines.RunningCount(), 0u);
    RunToEnd();
    EXPECT_GE(LevelShown(grid->grid(4, 4)), 0);
}

TEST_F(GridGray, OneBlockStepsThroughItsLevelsAtTheGrayStep) {
    CubeUnit* cube = Block(1, 1, 4);
    grid->StartCoroutine(grid->GrayBlock(cube, 3));
    EXPECT_EQ(LevelShown(cube), 1) << "the first level shows at once";
    Steps(5);
    EXPECT_EQ(LevelShown(cube), 1);
    Step();  // 0.1 s
    EXPECT_EQ(LevelShown(cube), 2);
    Steps(5);
    EXPECT_EQ(LevelShown(cube), 2);
    Step();  // 0.2 s
    EXPECT_EQ(LevelShown(cube), 3);
    EXPECT_EQ(scene.routines.RunningCount(), 0u) << "no wait after the last level";
    EXPECT_EQ(cube->myData.sprite, colors->GetSprite(4, 0));
}

class WorldGrayscale : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Material::ResetGlobals();
        control = scene.CreateObject("ColorController")->AddComponent<ColorController>();
        control->durationGray = 0.5f;
        control->maxGray = 0.8f;
    }
    void TearDown() override { Material::ResetGlobals(); }
    static float Factor() { return Material::GetGlobalFloat(ColorController::kFactor, -1); }
    static bool On() { return Material::IsKeywordEnabled(ColorController::kKeyword); }

    ColorController* control = nullptr;
};

TEST_F(WorldGrayscale, FadesInToItsMaximumAndStaysOn) {
    Step();
    control->GrayOn();
    EXPECT_TRUE(On());
    float last = Factor();
    for (int i = 0; i < 40; ++i) {
        Step();
        EXPECT_GE(Factor(), last);
        EXPECT_LE(Factor(), 0.8f + 1e-6f);
        last = Factor();
    }
    EXPECT_FLOAT_EQ(Factor(), 0.8f);
    EXPECT_TRUE(On());
}

TEST_F(WorldGrayscale, FadesOutThenTurnsOff) {
    Step();
    control->GrayOffAnim();
    EXPECT_TRUE(On());
    EXPECT_FLOAT_EQ(Factor(), 0.8f);
    Steps(15);  // a quarter of a second: half way
    EXPECT_NEAR(Factor(), 0.4f, 0.02f);
    Steps(25);
    EXPECT_FLOAT_EQ(Factor(), 0);
    EXPECT_FALSE(On());
}

TEST_F(WorldGrayscale, OffAtOnce) {
    Step();
    control->GrayOn();
    Steps(10);
    control->GrayOff();
    EXPECT_FALSE(On());
    EXPECT_FLOAT_EQ(Factor(), 0);
}

}  // namespace
}  // namespace tessera::testing
