// Tessera's entry point: the command line, the choice of window or headless runner, and the frame
// loop — input, updates, routines, render, end of frame.
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>

#include "game/deal_seeds.hpp"
#include "leaderboard/server_config.hpp"
#include "pieces/self_play_summary.hpp"
#include "platform/ads/ads.hpp"
#include "platform/core/display.hpp"
#include "platform/core/launch_options.hpp"
#include "platform/core/startup_log.hpp"
#include "platform/core/state_dump.hpp"
#include "platform/engine.hpp"
#include "platform/headless/script_runner.hpp"
#include "platform/net/http_client.hpp"
#include "platform/render/art/art_sheet.hpp"
#include "scene/game_scene.hpp"
#include "scene/tray_scene.hpp"

using namespace engine;

namespace {

// Headless frames run without a script: ten seconds of play.
constexpr long kDefaultHeadlessFrames = 600;
// How long a self-play game over may last, in game seconds and in frames, before the summary gives
// up on a new game; self-play presses try again well within both.
constexpr double kLongestGameOverSeconds = 60;
constexpr long kLongestGameOverFrames = 600;

volatile std::sig_atomic_t stopSignal = 0;
void OnStopSignal(int) { stopSignal = 1; }

struct Game {
    Scene scene;
    std::unique_ptr<Display> display;
    PointerDispatch pointer;

    void Frame() {
        Time::Advance(display->NextFrameSeconds());
        display->PumpEvents(scene);     // input
        ads::AdNetwork::Poll();         // ad events due this frame
        net::HttpClient::Poll();        // requests that finished
        Application::CollectOpeners();  // address openers that ended
        // A full-screen ad lies over the game: a tap or the back key closes it and reaches nothing else.
        if (Input::GetMouseButtonDown(0) && ads::AdNetwork::ConsumeTap()) Input::SwallowPress();
        if (Input::backKeyDown && ads::AdNetwork::ConsumeTap()) Input::backKeyDown = false;
        pointer.Dispatch(scene);          // touches on colliders
        scene.RunUpdates();               // Start and Update of every component
        scene.routines.StepFrame();       // routines waiting on this frame or on a time
        display->Render(scene);           // render
        StartupLog::Finish();             // the first frame is on screen: the start is over
        scene.routines.StepEndOfFrame();  // end-of-frame waits
        Input::EndFrame();
        display->Pace(scene);
        if (stopSignal && !Application::quitRequested) {
            // Interrupted from outside: leave as the player closing the window would, keeping the game.
            scene.SendApplicationPause(true);
            Application::Quit();
        }
    }
};

// A run nobody plays by hand (headless, self-play) keeps the player's own preferences untouched and
// logs only what went wrong.
bool Unattended(const LaunchOptions& o) { return o.headless || o.autoplay; }

std::string PrefsPath(const LaunchOptions& o) {
    if (!o.prefsPath.empty()) return o.prefsPath;
    if (!Unattended(o)) return PlayerPrefs::DefaultPath();
    const std::string path = PlayerPrefs::ThrowAwayPath();
    Log::Info("preferences: a throw-away file, ", path, ", removed at exit (--prefs FILE keeps them)");
    return path;
}

void ApplyOptions(const LaunchOptions& o) {
    LogLevel level = Unattended(o) ? LogLevel::Warn : LogLevel::Info;
    Log::ParseLevel(o.logLevel, level);
    Log::level = level;
    const uint64_t seed =
        o.seed ? *o.seed : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    Random::InitState(seed);
    tessera::DealSeeds::Init(seed);
    Application::systemLanguage = o.language.empty() ? Application::LanguageFromEnvironment() : o.language;
    Application::isHeadless = o.headless;
    ads::AdNetwork::kind = o.ads == "placeholder" ? ads::AdNetwork::Kind::Placeholder : ads::AdNetwork::Kind::None;
    PlayerPrefs::Open(PrefsPath(o));
    if (!o.leaderboard.empty()) tessera::ServerConfig::baseAddress = o.leaderboard;
    engine::net::HttpClient::caFile = o.caFile;
    Application::urlOpener = o.urlOpener ? *o.urlOpener : o.headless ? "" : "xdg-open";
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int RunSelfPlaySummary(Game& game, int games, const tessera::AutoPlay& selfPlay) {
    tessera::SelfPlaySummary summary(games, std::cout, tessera::SelfPlaySummary::Sample(selfPlay, WallSeconds()));
    while (!summary.Done() && !Application::quitRequested) {
        game.Frame();
        const auto frame = tessera::SelfPlaySummary::Sample(selfPlay, WallSeconds());
        summary.Observe(frame);
        if (summary.Stuck(frame, kLongestGameOverSeconds, kLongestGameOverFrames)) {
            std::cerr << "tessera: self-play is stuck at a game over: nothing starts the next game\n";
            summary.PrintTotals();
            return 1;
        }
    }
    summary.PrintTotals();
    return 0;
}

int RunHeadless(Game& game, const LaunchOptions& o, const tessera::AutoPlay& selfPlay) {
    if (o.games > 0) return RunSelfPlaySummary(game, o.games, selfPlay);
    if (!o.script.empty()) {
        ScriptRunner runner(
            game.scene, *game.display, [&game] { game.Frame(); }, std::cout);
        if (o.script == "-") return runner.Run(std::cin, std::cerr, "tessera");
        std::ifstream file(o.script);
        if (!file) {
            std::cerr << "tessera: cannot open the script " << o.script << ": " << std::strerror(errno) << "\n";
            return 2;
        }
        return runner.Run(file, std::cerr, "tessera");
    }
    const long frames = o.frames >= 0 ? o.frames : kDefaultHeadlessFrames;
    for (long i = 0; i < frames && !Application::quitRequested; ++i) game.Frame();
    std::cout << StateDump::Build().dump() << std::endl;
    std::cerr << "ran " << frames << " headless frames (" << frames / 60.0 << " s of game time)\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    ParsedOptions parsed = ParseLaunchOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "tessera: " << parsed.error << "\n";
        return 2;
    }
    const LaunchOptions& o = parsed.options;
    if (o.help) {
        std::cout << LaunchUsage();
        return 0;
    }
    if (o.version) {
        std::cout << "tessera " << Application::version << "\n";
        return 0;
    }
    Log::program = "tessera";
    StartupLog::Begin("options");
    ApplyOptions(o);
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    if (!o.artSheet.empty()) {
        std::string error;
        if (art::WriteArtSheet(o.artSheet, 1, error)) return 0;
        std::cerr << "tessera: cannot write the art sheet: " << error << "\n";
        return 1;
    }

    Game game;
    std::string error;
    DisplayOptions display{.width = o.width, .height = o.height, .headless = o.headless, .render = !o.noRender};
    StartupLog::Begin("display");
    game.display = CreateDisplay(display, error);
    if (!game.display) {
        std::cerr << "tessera: cannot open the display: " << error << "\n";
        return 1;
    }
    // Made on a worker while the scene is built and drawn, ready well before the first sound.
    AudioClip::PrepareSoundEffects();
    tessera::BuildGameScene(game.scene);
    tessera::RegisterDumpFields();
    Time::timeScale = o.timeScale;
    const tessera::AutoPlay* selfPlay = tessera::scene::LaunchSelfPlay(
        game.scene, o.autoplay, o.timeScaleGiven ? std::optional<float>(o.timeScale) : std::nullopt);
    StartupLog::Begin("first frame");

    if (o.headless) return RunHeadless(game, o, *selfPlay);
    while (!Application::quitRequested) game.Frame();
    return 0;
}
