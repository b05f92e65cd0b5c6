// A scene holding the board side of the game (registry, palette, block pool, board with the
// shipped rules, bursts, floating scores) and the score display, stepped frame by frame, with
// helpers to draw boards and pieces as pictures.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "board/block_pool.hpp"
#include "board/color_control.hpp"
#include "board/cube_unit.hpp"
#include "board/effect_ctr.hpp"
#include "board/grid.hpp"
#include "board/in_game_script.hpp"
#include "board/score_ctr.hpp"
#include "game/main_canvas.hpp"
#include "game/main_obj_control.hpp"
#include "platform/engine_fixture.hpp"
#include "platform/render/ui/graphic.hpp"
#include "rules/shipped_rules.hpp"

namespace tessera::testing {

using Cells = std::vector<std::pair<int, int>>;

class BoardTest : public engine::testing::EngineTest {
protected:
    static constexpr int kPaletteSize = 7;

    void SetUp() override {
        EngineTest::SetUp();
        Random::InitState(7);
        PlayerPrefs::Open("");
        {
            SceneBuild build(scene);
            GameObject* side = scene.CreateObject("MainObjControl");
            registry = side->AddComponent<MainObjControl>();
            colors = side->AddComponent<ColorControl>();
            for (int id = 0; id < kPaletteSize; ++id) colors->sprites.push_back({nullptr, id});
            colors->preloadSprite.assign(kPaletteSize * ColorControl::kGrayLevels, nullptr);
            effects = scene.CreateObject("EffectCtr", side->transform)->AddComponent<EffectCtr>();
            effects->particleTemplate = BurstTemplate();
            effects->durationDeactive = 0.5f;
            for (int id = 0; id < kPaletteSize; ++id) {
                effects->listGemmaterial.push_back(Material::Create("gem" + std::to_string(id)));
                effects->listLightColor.push_back(Plain(Color::Hex(0x100000u * static_cast<unsigned>(id))));
                effects->listRingColor.push_back(Plain(Color::Hex(0x1000u * static_cast<unsigned>(id))));
            }
            pool = AddBlockPool(*side);
            pool->cubeTemplate = {"Cube", [](GameObject& go) {
                                      auto* cube = go.AddComponent<CubeUnit>();
                                      cube->render = go.AddComponent<SpriteRenderer>();
                                  }};
            grid = side->AddComponent<Grid>();
            grid->numberRow = 8;
            grid->numberCol = 8;
            grid->waitDelete = 0.1f;
            grid->waitPerUnit = 0.05f;
            grid->rules = rules::ShippedRules(8, 8, kPaletteSize);
            scoreCtr = scene.CreateObject("ScoreCtr", side->transform)->AddComponent<ScoreCtr>();
            scoreCtr->scoreTemplate = {"Score", [](GameObject& go) {
                                           go.scene().CreateObject("Text", go.transform)->AddComponent<TextMesh>();
                                       }};
            scoreCtr->delay = 0.1f;
            scoreCtr->duration = 0.5f;
            for (int id = 0; id < kPaletteSize; ++id)
                scoreCtr->colorMat.push_back(Color(0.1f * static_cast<float>(id), 1, 0));
            registry->colorControl = colors;
            registry->effectCtr = effects;
            registry->blockPool = pool;
            registry->grid = grid;
            registry->scoreCtr = scoreCtr;

            GameObject* canvas = scene.CreateObject("MainCanvas");
            auto* registryUi = canvas->AddComponent<MainCanvas>();
            display = scene.CreateObject("InGame", canvas->transform)->AddComponent<InGameScript>();
            display->scoreRect = AsRect(scene.CreateObject<RectTransform>("Score", display->transform())->transform);
            display->scoreTxt = display->scoreRect->gameObject->AddComponent<Text>();
            display->bestRect = AsRect(scene.CreateObject<RectTransform>("Best", display->transform())->transform);
            display->bestTxt = display->bestRect->gameObject->AddComponent<Text>();
            display->boxScoreSize = display->boxBestSize = 100;
            display->scoreTextNormalScale = display->bestTextNormalScale = 1;
            display->scoreTextMinScale = display->bestTextMinScale = 0.4f;
            registryUi->inGameScript = display;
        }
        grid->Preload();
        scoreCtr->Preload();
        effects->Preload();
    }

    /// The block pool; a fixture with the piece factory makes that the pool.
    virtual BlockPool* AddBlockPool(GameObject& side) { return side.AddComponent<BlockPool>(); }

    /// A burst: a particle system with its renderer and two child systems, none playing on enable.
    static Prefab BurstTemplate() {
        return {"Burst", [](GameObject& go) {
                    go.AddComponent<ParticleSystem>()->playOnAwake = false;
                    go.AddComponent<ParticleSystemRenderer>();
                    for (const char* child : {"Ring", "Light"})
                        go.scene().CreateObject(child, go.transform)->AddComponent<ParticleSystem>()->playOnAwake =
                            false;
                }};
    }
    static Gradient Plain(Color c) {
        Gradient g;
        g.SetKeys({{c, 0}, {c, 1}}, {{1, 0}, {1, 1}});
        return g;
    }

    /// A loose piece from the pool with these in-piece offsets (row, column); the first is the anchor.
    std::vector<CubeUnit*> Piece(const Cells& offsets, int id = 0) {
        std::vector<CubeUnit*> piece;
        for (auto [r, c] : offsets) {
            CubeUnit* cube = pool->GetCube();
            cube->indexRow = r;
            cube->indexCol = c;
            cube->myData = {nullptr, id};
            piece.push_back(cube);
        }
        return piece;
    }

    /// A block of colour `id` lying on cell (r, c).
    CubeUnit* Put(int r, int c, int id = 0) {
        CubeUnit* cube = pool->GetCube();
        cube->row = r;
        cube->col = c;
        cube->myData = {nullptr, id};
        cube->transform()->SetPosition({static_cast<float>(c), static_cast<float>(r), 0});
        grid->grid(r, c) = cube;
        grid->game->board.Put(r, c, id);
        return cube;
    }

    /// Fills the board from a picture, row 0 first: '.' empty, a digit a block of that colour.
    void Draw(const std::vector<std::string>& rowsFromZero) {
        for (int r = 0; r < static_cast<int>(rowsFromZero.size()); ++r)
            for (int c = 0; c < static_cast<int>(rowsFromZero[r].size()); ++c)
                if (rowsFromZero[r][c] != '.') Put(r, c, rowsFromZero[r][c] - '0');
    }

    std::vector<std::string> Picture() const { return grid->Rows(); }

    /// Writes a piece onto the board with its anchor on (row, col), as a drop does, and returns
    /// the board blocks in piece order.
    std::vector<CubeUnit*> Drop(const Cells& offsets, int row, int col, int id = 0) {
        std::vector<CubeUnit*> placed;
        const auto [r0, c0] = offsets.front();
        for (auto [r, c] : offsets) placed.push_back(Put(row + r - r0, col + c - c0, id));
        return placed;
    }

    MainObjControl* registry = nullptr;
    ColorControl* colors = nullptr;
    EffectCtr* effects = nullptr;
    BlockPool* pool = nullptr;
    Grid* grid = nullptr;
    ScoreCtr* scoreCtr = nullptr;
    InGameScript* display = nullptr;
};

}  // namespace tessera::testing
