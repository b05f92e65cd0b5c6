// The board component's placement scans (a piece given as its blocks) on an 8 × 8 board for every
// catalogue kind, on an empty, a half-full and a nearly full board (60 of 64 cells, where most
// kinds fit nowhere). The rules' own queries, on a piece laid out once, are in rules_bench.
// Run: build/<dir>/bench/board_placement_bench [--benchmark_filter=Invalid]
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "board/color_control.hpp"
#include "board/cube_unit.hpp"
#include "board/grid.hpp"
#include "game/main_obj_control.hpp"
#include "pieces/pattem_creater.hpp"
#include "rules/shipped_rules.hpp"
#include "scene/piece_catalogue.hpp"

namespace tessera {
namespace {

constexpr std::array<const char*, 3> kBoards = {"empty", "half", "nearly-full"};
constexpr std::array<int, 3> kFilled = {0, 32, 60};

struct Bench {
    Scene scene;
    Grid* grid = nullptr;
    PattemCreater* creater = nullptr;

    explicit Bench(int board) {
        Random::InitState(2024);
        {
            SceneBuild build(scene);
            GameObject* side = scene.CreateObject("MainObjControl");
            auto* registry = side->AddComponent<MainObjControl>();
            auto* colors = side->AddComponent<ColorControl>();
            for (int id = 0; id < 7; ++id) colors->sprites.push_back({nullptr, id});
            colors->preloadSprite.assign(35, nullptr);
            creater = side->AddComponent<PattemCreater>();
            creater->cubeTemplate = {"Cube", [](GameObject& go) { go.AddComponent<CubeUnit>(); }};
            creater->pattemDataSave = &scene::PieceCatalogue();
            grid = side->AddComponent<Grid>();
            grid->numberRow = grid->numberCol = 8;
            grid->rules = rules::ShippedRules(8, 8, 7);
            registry->colorControl = colors;
            registry->pattemCreater = creater;
            registry->blockPool = creater;
        }
        grid->Preload();
        for (int placed = 0; placed < kFilled[static_cast<size_t>(board)];) {
            const int r = Random::Range(0, 8);
            const int c = Random::Range(0, 8);
            if (grid->grid(r, c)) continue;
            CubeUnit* cube = creater->GetCube();
            cube->row = r;
            cube->col = c;
            grid->grid(r, c) = cube;
            grid->game->board.Put(r, c, 0);
            ++placed;
        }
    }
};

template <bool kGetPlace>
void Scan(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    const int board = static_cast<int>(state.range(1));
    Bench bench(board);
    const std::vector<CubeUnit*> piece = bench.creater->Create(static_cast<Types>(kind), {0, 0}, 1);
    for (auto _ : state) {
        if constexpr (kGetPlace) benchmark::DoNotOptimize(bench.grid->GetPlacePattem(piece));
        else benchmark::DoNotOptimize(bench.grid->InvalidPlacePattem(piece));
    }
    // Built piece by piece: g++ 12 warns falsely (-Wrestrict) on a chain of string additions.
    std::string label(TypeName(static_cast<Types>(kind)));
    label += ' ';
    label += kBoards[static_cast<size_t>(board)];
    if (bench.grid->InvalidPlacePattem(piece)) label += " (fits nowhere)";
    state.SetLabel(label);
}

void Arguments(benchmark::internal::Benchmark* b) {
    for (int board = 0; board < 3; ++board)
        for (int kind = 0; kind < kTypesCount; ++kind) b->Args({kind, board});
}

void BM_InvalidPlacePattem(benchmark::State& state) { Scan<false>(state); }
void BM_GetPlacePattem(benchmark::State& state) { Scan<true>(state); }
BENCHMARK(BM_InvalidPlacePattem)->Apply(Arguments);
BENCHMARK(BM_GetPlacePattem)->Apply(Arguments);

}  // namespace
}  // namespace tessera

BENCHMARK_MAIN();
