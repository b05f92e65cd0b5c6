// One frame of dragging a piece over the board: the copy follows the pointer, the anchor's cell is
// found and fit-tested, the landing shadow is placed and, when the cell changed, the line preview
// is recomputed. Three cases on a board with rows 0 to 3 full but for column 7 (so the previews
// recolour four rows): the pointer staying in one cell, the pointer crossing to another fitting
// cell every frame, and the pointer over a cell where the piece does not fit.
// Run: build/<dir>/bench/tray_drag_bench
#include <benchmark/benchmark.h>

#include "board/color_control.hpp"
#include "board/cube_unit.hpp"
#include "board/grid.hpp"
#include "game/main_obj_control.hpp"
#include "pieces/ground_view.hpp"
#include "pieces/next_viewer_control.hpp"
#include "pieces/pattem_creater.hpp"
#include "pieces/plane_view.hpp"
#include "pieces/show_help_ctr.hpp"
#include "scene/piece_catalogue.hpp"

namespace tessera {
namespace {

struct Bench {
    Scene scene;
    Grid* grid = nullptr;
    PattemCreater* creater = nullptr;
    PlaneView* drag = nullptr;

    Bench() {
        Random::InitState(2024);
        {
            SceneBuild build(scene);
            GameObject* side = scene.CreateObject("MainObjControl");
            auto* registry = side->AddComponent<MainObjControl>();
            auto* colors = side->AddComponent<ColorControl>();
            for (int id = 0; id < 7; ++id) colors->sprites.push_back({nullptr, id});
            colors->preloadSprite.assign(35, nullptr);
            creater = side->AddComponent<PattemCreater>();
            creater->cubeTemplate = {"Cube", [](GameObject& go) {
                                         auto* cube = go.AddComponent<CubeUnit>();
                                         cube->render = go.AddComponent<SpriteRenderer>();
                                     }};
            creater->pattemDataSave = &scene::PieceCatalogue();
            grid = side->AddComponent<Grid>();
            grid->numberRow = grid->numberCol = 8;
            auto* shadow = scene.CreateObject("GroundView")->AddComponent<GroundView>();
            shadow->groundTemplate = {"Shadow", [](GameObject& go) { go.AddComponent<SpriteRenderer>(); }};
            auto* help = scene.CreateObject("ShowHelpCtr")->AddComponent<ShowHelpCtr>();
            drag = scene.CreateObject("PlaneView")->AddComponent<PlaneView>();
            drag->isAuto = true;
            registry->colorControl = colors;
            registry->pattemCreater = creater;
            registry->grid = grid;
            registry->groundView = shadow;
            registry->helpCtr = help;
            registry->nextViewerCtr = scene.CreateObject("Tray")->AddComponent<NextViewerControl>();
        }
        grid->Preload();
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 7; ++c) {
                CubeUnit* cube = creater->GetCube();
                cube->row = r;
                cube->col = c;
                grid->grid(r, c) = cube;
            }
        drag->Start();
        // A vertical bar of four, held with its anchor (bottom cell) free to land on column 7.
        const std::vector<CubeUnit*> bar = creater->Create(Types::I0, {0, 0}, 1);
        for (size_t i = 0; i < bar.size(); ++i) {
            bar[i]->indexRow = static_cast<int>(i);
            bar[i]->indexCol = 0;
        }
        drag->SetPattem(bar, {0, 1.5f}, bar[0]->myData, 0, 1);
        // As if grown: the frames measured are those after the growth, when Drag does the work.
        drag->isScaling = false;
    }

    // The pointer point that puts the bar's anchor on (row, col).
    Vector2 At(float row, float col) const {
        return drag->PointerFor(0, 0) + Vector2(col, row) + Vector2(0, drag->distanceTouch);
    }
};

void DragSameCell(benchmark::State& state) {
    Bench b;
    int frame = 0;
    for (auto _ : state) {
        b.drag->faceMousePos = b.At(0.1f * static_cast<float>(frame++ & 1), 7);
        b.drag->Drag();
        benchmark::DoNotOptimize(b.grid->listFill.size());
    }
}
BENCHMARK(DragSameCell);

void DragNewCellEachFrame(benchmark::State& state) {
    Bench b;
    int frame = 0;
    for (auto _ : state) {
        b.drag->faceMousePos = b.At(static_cast<float>(frame++ & 1), 7);
        b.drag->Drag();
        benchmark::DoNotOptimize(b.grid->listFill.size());
    }
}
BENCHMARK(DragNewCellEachFrame);

void DragOverNoFit(benchmark::State& state) {
    Bench b;
    int frame = 0;
    for (auto _ : state) {
        b.drag->faceMousePos = b.At(0.1f * static_cast<float>(frame++ & 1), 3);
        b.drag->Drag();
        benchmark::DoNotOptimize(b.grid->listFill.size());
    }
}
BENCHMARK(DragOverNoFit);

}  // namespace
}  // namespace tessera

BENCHMARK_MAIN();
