// One frame's routine scheduling with many live routines: the cost per routine step.
#include <benchmark/benchmark.h>

#include "platform/engine.hpp"

namespace {
using namespace engine;

struct Spinner : Component {
    long steps = 0;
    Routine Spin() {
        for (;;) {
            ++steps;
            co_await WaitForNextFrame{};
        }
    }
    Routine Sleep() { co_await WaitForSeconds(1e9); }
};

// `range(0)` routines resume every frame; as many again sleep on a far deadline and are only checked.
void BM_RoutineFrame(benchmark::State& state) {
    Time::Reset();
    Scene scene;
    auto* owner = scene.CreateObject("owner")->AddComponent<Spinner>();
    const int live = static_cast<int>(state.range(0));
    for (int i = 0; i < live; ++i) owner->StartCoroutine(owner->Spin());
    for (int i = 0; i < live * state.range(1); ++i) owner->StartCoroutine(owner->Sleep());
    for (auto _ : state) {
        Time::Advance(1.0 / 60.0);
        scene.routines.StepFrame();
    }
    state.SetItemsProcessed(state.iterations() * live);
    state.counters["ns_per_step"] = benchmark::Counter(double(state.iterations()) * live,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutineFrame)->Args({1000, 0})->Args({1000, 1})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
