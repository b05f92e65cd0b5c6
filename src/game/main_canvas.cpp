// The start-up sequence and the start of each new game, in their order; the steps that reach the
// folders above are the registry's `startSteps`.
#include "game/main_canvas.hpp"

#include <chrono>
#include <cmath>
#include <utility>

#include "game/game_start_steps.hpp"
#include "game/main_state.hpp"

namespace tessera {

void MainCanvas::Start() {
    if (!startOnSceneStart) return;
    Preload();
    Reset(false);
}

void MainCanvas::Preload() {
    if (startSteps) startSteps->Preload(*this);
    preloaded_ = true;
}

LeaderBoard* MainCanvas::Leaderboard() {
    if (lb || !buildLeaderboard) return lb;
    const auto started = std::chrono::steady_clock::now();
    // Taken out first: a builder that asked for the screen again would build it twice.
    std::exchange(buildLeaderboard, nullptr)();
    if (preloaded_ && leaderboardPanel) {
        leaderboardPanel->Preload();
        leaderboardPanel->Reset();
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    Log::Info("leaderboard screen built in ", std::lround(ms * 10) / 10.0, " ms");
    return lb;
}

void MainCanvas::CheckPreloadTutorial() {
    if (startSteps) startSteps->CheckPreloadTutorial(*this);
}

void MainCanvas::Reset(bool isIngame) {
    if (startSteps) startSteps->Reset(*this, isIngame);
}

void MainCanvas::EffectGrid() {
    // In the tutorial its own board is laid out and dealt already.
    if (MainState::typePlay == MainState::TypePlay::Tutorial || !startSteps) return;
    // A saved game that could not be read has been dropped; the player gets a fresh deal instead.
    if (startSteps->NewGameFromSave()) return;
    // A restart within the delay must not let the abandoned game's deal land on top of this one's.
    StopCoroutine(pendingDeal);
    pendingDeal = StartCoroutine(loadPattemDelay());
}

Routine MainCanvas::loadPattemDelay() {
    co_await WaitForSeconds(dealDelay);
    if (startSteps) startSteps->DealFirstSet();
}

}  // namespace tessera
