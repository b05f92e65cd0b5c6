// What a frame costs on the software renderer at 540 × 1080: a full board of 64 blocks, a tray of
// three pieces, the score texts, a floating score and 100 particles over the background mesh;
// and how much of a core the window takes when nothing moves.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <thread>
#include <vector>

#include "platform/engine.hpp"
#include "platform/render/art/game_art.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/offscreen.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/render/ui/canvas.hpp"
#include "platform/render/ui/graphic.hpp"

namespace {
using namespace engine;

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void AddBlock(Scene& scene, const art::GameArt& art, int id, Vector3 at, float scale) {
    GameObject* go = scene.CreateObject("block");
    go->transform->localPosition = at;
    go->transform->localScale = {scale, scale, 1};
    go->AddComponent<SpriteRenderer>()->sprite = art.Block(id, 0);
}

Text* AddText(Scene& scene, Transform* canvas, Vector2 at, int size, const char* words) {
    GameObject* go = scene.CreateObject<RectTransform>("text", canvas);
    AsRect(go->transform)->sizeDelta = {600, 160};
    AsRect(go->transform)->anchoredPosition = at;
    auto* t = go->AddComponent<Text>();
    t->text = words;
    t->fontSize = size;
    t->bold = true;
    t->alignment = TextAnchor::MiddleCenter;
    return t;
}

void BuildFullFrame(Scene& scene, const art::GameArt& art, ParticleSystem*& particles) {
    SceneBuild build(scene);
    GameObject* cam = scene.CreateObject("Main Camera");
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 9;
    cam->transform->localPosition = {3.5f, 1.5f, -10};

    GameObject* bg = scene.CreateObject("Background");
    bg->transform->localPosition = {3.5f, 1.5f, 0};
    bg->transform->localScale = {9.5f, 18.5f, 1};
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, 0.2f, 0}, {0.5f, -0.2f, 0},
                      {0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}, {-0.5f, -0.2f, 0}, {-0.5f, 0.2f, 0}};
    const Color top = art::kBackgroundTop, bottom = art::kBackgroundBottom;
    mesh->colors = {top, top, top, bottom, bottom, bottom, bottom, top};
    mesh->triangles = {0, 1, 7, 7, 1, 2, 7, 2, 6, 6, 2, 3, 6, 3, 5, 5, 3, 4};
    bg->AddComponent<MeshFilter>()->mesh = mesh;
    bg->AddComponent<MeshRenderer>()->sortingOrder = -10;

    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) AddBlock(scene, art, (r + c) % art::kGemCount, {float(c), float(r), 0}, 1);
    for (int slot = 0; slot < 3; ++slot)
        for (int k = 0; k < 4; ++k) AddBlock(scene, art, slot, {0.5f + slot * 3.0f + (k % 2) * 0.5f, -3.0f - (k / 2) * 0.5f, 0}, 0.5f);

    GameObject* canvas = scene.CreateObject<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    AddText(scene, canvas->transform, {0, 850}, 110, "12345");
    AddText(scene, canvas->transform, {0, 720}, 60, "BEST 67890");

    GameObject* floating = scene.CreateObject("floating");
    floating->transform->localPosition = {3.5f, 4, 0};
    auto* score = floating->AddComponent<TextMesh>();
    score->text = "30";
    score->characterSize = 0.8f;

    GameObject* burst = scene.CreateObject("burst");
    burst->transform->localPosition = {3.5f, 3.5f, 0};
    particles = burst->AddComponent<ParticleSystem>();
    particles->burstCount = 100;
    particles->maxParticles = 100;
    particles->startLifetime = {1e6f, 1e6f};
    particles->startSpeed = {0.05f, 0.2f};
    particles->startSize = {0.2f, 0.4f};
    auto* pr = burst->AddComponent<ParticleSystemRenderer>();
    pr->sharedMaterial = Material::Create("gem");
    pr->sharedMaterial->mainTexture = art.spark;
    pr->sharedMaterial->SetColor("_Color", art::GemColor(4));
}

// One iteration is one whole frame: updates, routines and drawing.
void BM_FullFrame(benchmark::State& state) {
    Time::Reset();
    OffscreenFrame frame(540, 1080);
    const art::GameArt art = art::GameArt::Build(1080 / 18.0f, 0.5f);
    Scene scene;
    ParticleSystem* particles = nullptr;
    BuildFullFrame(scene, art, particles);
    std::vector<double> ms;
    for (int i = 0; i < 10; ++i) frame.Draw(scene);  // uploads and caches
    for (auto _ : state) {
        const double t0 = ThreadSeconds();
        Time::Advance(1.0 / 60.0);
        scene.RunUpdates();
        scene.routines.StepFrame();
        frame.Draw(scene);
        scene.routines.StepEndOfFrame();
        ms.push_back((ThreadSeconds() - t0) * 1000);
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    const FrameStats s = frame.stats();
    state.counters["sprites"] = s.sprites;
    state.counters["particles"] = s.particles;
    state.counters["texts"] = s.texts;
    state.counters["cached_meshes"] = s.cachedMeshes;
    benchmark::DoNotOptimize(particles->particleCount());
}
BENCHMARK(BM_FullFrame)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();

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
            execl(binary.c_str(), binary.c_str(), "--prefs", prefs.c_str(), "--log-level", "error", static_cast<char*>(nullptr));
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
