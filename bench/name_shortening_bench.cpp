// What cutting one name to a leaderboard row's box costs on the real text shaper, by the name's
// length in characters: a name that fits, and names that must be cut to one line.
#include <benchmark/benchmark.h>

#include <string>

#include "leaderboard/add_user.hpp"
#include "platform/engine.hpp"

namespace {
using namespace engine;

void BM_ShortenNameToOneLine(benchmark::State& state) {
    Scene scene;
    auto* go = scene.CreateObject<RectTransform>("name");
    AsRect(go->transform)->sizeDelta = {440, 100};
    auto* label = go->AddComponent<Text>();
    label->fontSize = 42;
    std::string name;
    while (name.size() < size_t(state.range(0))) name += "Blocks ";
    name.resize(size_t(state.range(0)));
    for (auto _ : state) {
        tessera::ShortenToLines(*label, name, 1);
        benchmark::DoNotOptimize(label->text.data());
    }
}
BENCHMARK(BM_ShortenNameToOneLine)->Arg(8)->Arg(40)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
