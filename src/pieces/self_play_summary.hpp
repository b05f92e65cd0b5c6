// The figures of a headless self-play run: one record per game as it ends, and the run's totals
// (mean, median and highest score, moves per real second), each printed as one JSON line.
#pragma once

#include <iosfwd>
#include <vector>

#include "platform/engine.hpp"

namespace tessera {

class AutoPlay;

class SelfPlaySummary {
public:
    /// What the run looks like after one frame.
    struct Frame {
        bool gameOver = false;  ///< the game state is `GameOver`
        bool ingame = false;    ///< the game state is `Ingame` (a game is being played)
        int score = 0;
        int moves = 0;           ///< self-play's landed drops since the run began
        int sets = 0;            ///< sets dealt in the current game
        double gameSeconds = 0;  ///< game clock since start-up
        double realSeconds = 0;  ///< wall clock, from any fixed origin
        long frames = 0;         ///< frames run since start-up
    };

    /// One finished game.
    struct Game {
        int score = 0;
        int moves = 0;
        int sets = 0;
        double gameSeconds = 0;  ///< game time from its start to its game over
        double realSeconds = 0;  ///< wall-clock time from its start to its game over
    };

    /// A run of `games` games whose lines go to `out`; `start` is the run's first frame.
    SelfPlaySummary(int games, std::ostream& out, const Frame& start);

    /// Reads the current frame of the running game, with the wall clock at `wallSeconds`.
    static Frame Sample(const AutoPlay& selfPlay, double wallSeconds);

    /// Notes a game over (printing the game's line) and the start of the next game.
    void Observe(const Frame& frame);
    /// Every game asked for has ended.
    bool Done() const { return static_cast<int>(games_.size()) >= wanted_; }
    /// A game over has lasted both `limitSeconds` of game time and `limitFrames` frames without
    /// a new game starting: nothing presses try again. Both, because at a high time scale many
    /// game seconds pass in the few frames the panel's routines need, and at a low one many frames
    /// pass in a few game seconds.
    bool Stuck(const Frame& frame, double limitSeconds, long limitFrames) const;
    /// Prints the totals line over the games ended so far.
    void PrintTotals() const;

    const std::vector<Game>& games() const { return games_; }
    /// The totals line, as printed.
    Json Totals() const;
    static Json GameJson(const Game& game);

private:
    void BeginGame(const Frame& frame);

    int wanted_;
    std::ostream& out_;
    std::vector<Game> games_;
    bool over_ = false;
    Frame gameStart_;
    Frame runStart_;
    Frame overAt_;
};

}  // namespace tessera
