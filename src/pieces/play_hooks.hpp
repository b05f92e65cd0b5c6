// Where a move reaches the parts of the game around the tray: its sound, the end of the game, the
// pause panel a press closes, and the tutorial's finger and boards. The scene fills these in with
// the audio player, the game-over panel, the pause panel and the tutorial; each one left empty
// falls back to the behaviour written beside it, so the tray plays on its own.
#pragma once

#include <functional>

#include "game/type_audio.hpp"

namespace tessera {

/// The sound identifiers a move plays, by their audio player values.
namespace MoveSound {
inline constexpr int SoundStop = static_cast<int>(TypeAudio::SoundStop);
inline constexpr int SounCollect1 = static_cast<int>(TypeAudio::SounCollect1);
inline constexpr int SounCollect2 = static_cast<int>(TypeAudio::SounCollect2);
inline constexpr int SounCollect3 = static_cast<int>(TypeAudio::SounCollect3);
inline constexpr int SounCollect4 = static_cast<int>(TypeAudio::SounCollect4);
inline constexpr int SounCollect5 = static_cast<int>(TypeAudio::SounCollect5);
}  // namespace MoveSound

struct PlayHooks {
    /// Plays one sound by its audio player value. Empty: silence.
    static inline std::function<void(int typeAudio)> playSound;
    /// Ends the game with the board graying (no piece in the tray fits). Empty: the state goes to
    /// `Waiting` and then at once to `GameOver`, as the game-over panel would leave it.
    static inline std::function<void()> gameOver;
    /// A tray piece was pressed: closes the pause panel if it is showing. Empty: nothing.
    static inline std::function<void()> closePauseIfShown;
    /// The tutorial's pointing finger stops (a piece was picked up) or starts again (a drop was
    /// refused). Empty: nothing.
    static inline std::function<void()> tutorialStopFinger;
    static inline std::function<void()> tutorialStartFinger;
    /// A tutorial board was solved: the tutorial moves on. Empty: nothing.
    static inline std::function<void()> tutorialNext;

    static void PlaySound(int typeAudio);
    static void GameOver();
    static void ClosePauseIfShown();
    static void TutorialStopFinger();
    static void TutorialStartFinger();
    static void TutorialNext();
    /// Empties every hook (tests).
    static void Clear();
};

}  // namespace tessera
