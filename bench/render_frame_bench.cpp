// What a frame of the game in play costs on the software renderer at 540 × 1080, the game's own
// scene playing itself; a full-screen mesh filled every frame for comparison; and how much of a
// core the window takes when nothing moves.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "offscreen_frame.hpp"
#include "platform/audio/mixer.hpp"
#include "platform/engine.hpp"
#include "platform/render/art/game_art.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/offscreen.hpp"
#include "scene/game_scene.hpp"
#include "scene/tray_scene.hpp"

namespace {
using namespace engine;

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The game's own scene playing itself at a player's pace: the board's cells and the blocks on
// them, the score, the pause button, the tray's pieces picked up, carried and dropped, the
// landing shadow, and the bursts when lines clear. One iteration is one whole frame.
void BM_FullFrame(benchmark::State& state) {
    Time::Reset();
    Input::Reset();
    Random::InitState(7);
    Mixer::disabled = true;
    PlayerPrefs::Open("");
    PlayerPrefs::SetInt("timeplay", 1);
    OffscreenFrame frame(540, 1080);
    auto scene = std::make_unique<Scene>();
    tessera::BuildGameScene(*scene);
    tessera::scene::LaunchSelfPlay(*scene, true, 1.0f);
    // Past the deal, and a few moves in, so that the board holds blocks.
    for (int i = 0; i < 600; ++i) StepOffscreenFrame(*scene, frame);
    std::vector<double> ms;
    FrameStats most;
    for (auto _ : state) {
        const double t0 = ThreadSeconds();
        StepOffscreenFrame(*scene, frame);
        ms.push_back((ThreadSeconds() - t0) * 1000);
        const FrameStats s = frame.stats();
        most.sprites = std::max(most.sprites, s.sprites);
        most.particles = std::max(most.particles, s.particles);
        most.texts = std::max(most.texts, s.texts);
        most.uiGraphics = std::max(most.uiGraphics, s.uiGraphics);
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    state.counters["max_sprites"] = most.sprites;
    state.counters["max_particles"] = most.particles;
    state.counters["max_texts"] = most.texts;
    state.counters["max_ui_graphics"] = most.uiGraphics;
    scene.reset();
}
BENCHMARK(BM_FullFrame)->Iterations(1200)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same frame with the background mesh filled every frame instead of copied from its picture.
void BM_BackgroundMeshUncached(benchmark::State& state) {
    Time::Reset();
    OffscreenFrame frame(540, 1080);
    Scene scene;
    GameObject* cam = scene.CreateObject("Main Camera");
    cam->AddComponent<Camera>()->orthographicSize = 9;
    GameObject* bg = scene.CreateObject("Background");
    bg->transform->localScale = {9.5f, 18.5f, 1};
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}};
    mesh->colors = {art::kBackgroundTop, art::kBackgroundTop, art::kBackgroundBottom, art::kBackgroundBottom};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    bg->AddComponent<MeshFilter>()->mesh = mesh;
    bg->AddComponent<MeshRenderer>();
    int frameNo = 0;
    for (auto _ : state) {
        // A colour that changes every frame defeats the cache.
        mesh->colors[0].r = float(++frameNo % 2) * 0.01f;
        frame.Draw(scene);
    }
}
BENCHMARK(BM_BackgroundMeshUncached)->Iterations(100)->Unit(benchmark::kMillisecond);

std::filesystem::path GameBinary() {
    if (const char* path = std::getenv("TESSERA_BINARY")) return path;
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "src" / "tessera";
}

// The game in a window (SDL's dummy video driver) with nothing moving, for three seconds: the
// share of one core it uses.
void BM_IdleWindowCpuShare(benchmark::State& state) {
    const std::filesystem::path binary = GameBinary();
    if (!std::filesystem::exists(binary)) {
        state.SkipWithError("the game binary is not built");
        return;
    }
    const std::string prefs = (std::filesystem::temp_directory_path() / "tessera-idle-bench.prefs").string();
    double share = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = fork();
        if (child == 0) {
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            execl(binary.c_str(), binary.c_str(), "--prefs", prefs.c_str(), "--log-level", "error",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        std::this_thread::sleep_for(std::chrono::seconds(3));
        kill(child, SIGTERM);
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
        share = cpu / wall;
    }
    state.counters["cpu_share_percent"] = share * 100;
}
BENCHMARK(BM_IdleWindowCpuShare)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
