// The phase the game is in and whether this is the tutorial or a normal game, process-wide. The
// phase is read anywhere and changes only through SetState, which knows the game's steps.
#pragma once

#include "platform/engine.hpp"

namespace tessera {

class MainState {
public:
    enum class State { Home = 0, Ingame = 1, GameOver = 2, Pause = 3, Waiting = 4, Exit = 5, LeaderBorad = 6 };
    enum class TypePlay { Normal = 0, Tutorial = 1 };

private:
    static inline State current_ = State::Home;

public:
    /// The phase: `Home` until start-up. Read-only; SetState is the one way to change it.
    static inline const State& state = current_;
    static inline TypePlay typePlay = TypePlay::Normal;

    /// Moves to `newState` when the game has that step from the phase it is in: start-up leaves
    /// `Home` for `Ingame`; a game ends (`Waiting`, or `GameOver` at once in self-play), its panel
    /// settles (`GameOver`), the leaderboard opens and closes over it (`LeaderBorad` and back), a
    /// new game or the pause panel's close writes `Ingame` from `Ingame` or `GameOver`; the exit
    /// panel is entered from anywhere and leaves for `Home` or `GameOver`. Any other request is
    /// refused with a warning in the log and changes nothing; false then.
    static bool SetState(State newState);
    static State GetState() { return current_; }
    /// True when the game steps from `from` to `to`.
    static bool Allows(State from, State to);
    /// Back to the phase a process starts in, `Home`, for a program that builds the game more
    /// than once (the tests and benchmarks); the play type stays.
    static void Restart();

    /// The enumerator's name, as the state dump shows it.
    static const char* Name(State s);
    static const char* Name(TypePlay t);
};

}  // namespace tessera
