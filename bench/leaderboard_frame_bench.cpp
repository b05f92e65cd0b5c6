// What a frame of the game's own scene costs on the software renderer at 540 × 1080 with the
// leaderboard open over the game-over panel, its table filled with 50 rows: standing still, and
// while a fling scrolls it; beside the same scene with the screen closed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

#include "flow/lost_script.hpp"
#include "game/main_canvas.hpp"
#include "game/main_state.hpp"
#include "leaderboard/add_user.hpp"
#include "leaderboard/leader_board.hpp"
#include "leaderboard/server_communication.hpp"
#include "leaderboard/server_config.hpp"
#include "offscreen_frame.hpp"
#include "platform/audio/mixer.hpp"
#include "platform/engine.hpp"
#include "platform/render/offscreen.hpp"
#include "scene/game_scene.hpp"

namespace {
using namespace engine;
using namespace tessera;

// Reads CPU time of the calling thread, not wall time, so a stretch in which the thread sleeps or
// is preempted adds nothing to a frame's figure. Work done on other threads is not counted either.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Scores fall by 1234 a row, from 9000000 to 8939534 in the fiftieth, so the list is already in
// descending order. Only the one list is filled.
ResponseGetTop FiftyRows() {
    ResponseGetTop r;
    r.myScore = PlayerScore{"me", 1234567, "Mai", 0};
    r.posToday = 12000;
    std::vector<PlayerScore> list;
    for (int i = 0; i < 50; ++i) list.push_back({"p", 9000000 - i * 1234, "Player number " + std::to_string(i + 1), 0});
    r.topTopday = list;
    return r;
}

enum class Shown { GameOver, Leaderboard, Scrolling };

void BM_Frame(benchmark::State& state, Shown shown) {
    Time::Reset();
    Input::Reset();
    Mixer::disabled = true;
    PlayerPrefs::Open("");
    PlayerPrefs::SetInt("timeplay", 1);
    ServerCommunication::ResetForTest();
    // No server: the one request fails at once and the screen shows what it was given.
    ServerConfig::baseAddress = "https://127.0.0.1:9";
    OffscreenFrame frame(540, 1080);
    auto scene = std::make_unique<Scene>();
    BuildGameScene(*scene);
    StepOffscreenFrame(*scene, frame);
    MainCanvas* canvas = MainCanvas::Main();
    canvas->lostScript->GameOver(false);
    // Each step advances the clock by 1/60 s, so these are two simulated seconds, whatever the
    // drawing costs.
    for (int i = 0; i < 120; ++i) StepOffscreenFrame(*scene, frame);
    if (shown != Shown::GameOver) {
        canvas->Leaderboard()->OpenLoeaderBoard();
        // The rows go straight into the success handler, after the screen is opened, so no reply
        // has to arrive.
        canvas->Leaderboard()->au->APIGetTopCallSucceed(FiftyRows());
    }
    // Four more simulated seconds, run in all three cases, keep the opening out of the measured
    // frames.
    for (int i = 0; i < 240; ++i) StepOffscreenFrame(*scene, frame);
    ScrollRect* scroll = canvas->Leaderboard()->viewPortRect->parent()->gameObject->GetComponent<ScrollRect>();
    std::vector<double> ms;
    for (auto _ : state) {
        // A fling each second, down the list and back up.
        if (shown == Shown::Scrolling && Time::frameCount % 60 == 0) {
            const bool down = Time::frameCount % 120 == 0;
            // Each fling starts from the end it moves away from, so it has the whole list to
            // travel.
            canvas->Leaderboard()->viewPortRect->anchoredPosition.y = down ? 0 : scroll->MaxScroll();
            Input::PointerDown({270, 600});
            // The press and the three moves are stepped before the clock is read, so these four
            // frames are missing from the percentiles but are part of the benchmark's own reported
            // time.
            StepOffscreenFrame(*scene, frame);
            for (int i = 1; i <= 3; ++i) {
                Input::PointerMove({270, 600 + (down ? 60.0f : -60.0f) * float(i)});
                StepOffscreenFrame(*scene, frame);
            }
            // The pointer lifts where the last move left it, 780 or 420; the release is first seen
            // by the timed step below.
            Input::PointerUp({270, 600 + (down ? 180.0f : -180.0f)});
        }
        const double t0 = ThreadSeconds();
        StepOffscreenFrame(*scene, frame);
        ms.push_back((ThreadSeconds() - t0) * 1000);
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    // With 300 samples this is index 297, and the median is index 150; the min keeps the index
    // inside the list for short runs.
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    state.counters["ui_graphics"] = frame.stats().uiGraphics;
    state.counters["texts"] = frame.stats().texts;
    scene.reset();
    ServerCommunication::ResetForTest();
}
BENCHMARK_CAPTURE(BM_Frame, game_over_panel, Shown::GameOver)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Frame, leaderboard_still, Shown::Leaderboard)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Frame, leaderboard_scrolling, Shown::Scrolling)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
