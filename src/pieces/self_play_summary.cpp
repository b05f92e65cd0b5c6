// Game boundaries are read from the game state: a game ends when it turns `GameOver` and the next
// begins when it is `Ingame` again after try again.
#include "pieces/self_play_summary.hpp"

#include <algorithm>
#include <ostream>

#include "board/in_game_script.hpp"
#include "game/main_canvas.hpp"
#include "game/main_obj_control.hpp"
#include "game/main_state.hpp"
#include "pieces/auto_play.hpp"
#include "pieces/next_viewer_control.hpp"

namespace tessera {

// The stream is kept by reference and must outlive this object. The start frame serves as two
// baselines: gameStart_ moves on with each game, while runStart_ stays fixed for the totals.
SelfPlaySummary::SelfPlaySummary(int games, std::ostream& out, const Frame& start)
    : wanted_(games), out_(out), gameStart_(start), runStart_(start) {}

// The canvas, its script and the tray are dereferenced unchecked, so the scene must be built
// before the first sample.
SelfPlaySummary::Frame SelfPlaySummary::Sample(const AutoPlay& selfPlay, double wallSeconds) {
    Frame f;
    f.gameOver = MainState::GetState() == MainState::State::GameOver;
    f.ingame = MainState::GetState() == MainState::State::Ingame;
    f.score = MainCanvas::Main()->inGameScript->scoreInt;
    f.moves = selfPlay.moves;
    f.sets = MainObjControl::Instant()->nextViewerCtr->count;
    f.gameSeconds = Time::PreciseTime();
    f.realSeconds = wallSeconds;
    f.frames = Time::frameCount;
    return f;
}

// over_ latches the game over, so a state that lasts many frames is recorded once; only an Ingame
// frame releases it. Once the wanted number of games is reached, further game overs are ignored.
void SelfPlaySummary::Observe(const Frame& frame) {
    if (over_) {
        if (frame.ingame) BeginGame(frame);
        return;
    }
    if (!frame.gameOver || Done()) return;
    Game game;
    game.score = frame.score;
    // The move counter runs on across games, so the baseline is subtracted: 40 at the start and 65
    // at the end give 25. Score and sets are taken as they stand.
    game.moves = frame.moves - gameStart_.moves;
    game.sets = frame.sets;
    game.gameSeconds = frame.gameSeconds - gameStart_.gameSeconds;
    game.realSeconds = frame.realSeconds - gameStart_.realSeconds;
    games_.push_back(game);
    over_ = true;
    overAt_ = frame;
    // std::endl flushes, so each game's line is out as soon as the game ends.
    out_ << GameJson(game).dump() << std::endl;
}

// Taking the baseline here, not at the previous game over, keeps the wait between games out of the
// next game's times.
void SelfPlaySummary::BeginGame(const Frame& frame) {
    over_ = false;
    gameStart_ = frame;
}

// Both limits are strict. With limits of 30 seconds and 600 frames, 45 seconds passed in 100
// frames does not count as stuck.
bool SelfPlaySummary::Stuck(const Frame& frame, double limitSeconds, long limitFrames) const {
    return over_ && !Done() && frame.gameSeconds - overAt_.gameSeconds > limitSeconds &&
           frame.frames - overAt_.frames > limitFrames;
}

Json SelfPlaySummary::GameJson(const Game& game) {
    Json line = Json::object();
    line["score"] = game.score;
    line["moves"] = game.moves;
    line["sets"] = game.sets;
    line["gameSeconds"] = game.gameSeconds;
    line["realSeconds"] = game.realSeconds;
    return line;
}

Json SelfPlaySummary::Totals() const {
    std::vector<int> scores;
    int moves = 0;
    for (const Game& game : games_) {
        scores.push_back(game.score);
        moves += game.moves;
    }
    // Sorting serves both the median and the highest score, which is then the last element.
    std::sort(scores.begin(), scores.end());
    const size_t n = scores.size();
    double mean = 0, median = 0;
    if (n > 0) {
        for (int s : scores) mean += s;
        mean /= static_cast<double>(n);
        // Scores 10, 20, 40 give index 1, so 20; 10, 20, 40, 80 give (20 + 40) / 2.0 = 30.
        // Dividing by 2.0 keeps a half.
        median = n % 2 ? scores[n / 2] : (scores[n / 2 - 1] + scores[n / 2]) / 2.0;
    }
    // The run's wall clock up to the last game over, so the pause before a try-again that was
    // never needed does not count.
    const double realSeconds = n > 0 ? overAt_.realSeconds - runStart_.realSeconds : 0;
    Json line = Json::object();
    line["games"] = n;
    line["meanScore"] = mean;
    line["medianScore"] = median;
    line["highestScore"] = n > 0 ? scores.back() : 0;
    line["moves"] = moves;
    line["realSeconds"] = realSeconds;
    line["movesPerRealSecond"] = realSeconds > 0 ? moves / realSeconds : 0.0;
    return line;
}

void SelfPlaySummary::PrintTotals() const { out_ << Totals().dump() << std::endl; }

}  // namespace tessera
