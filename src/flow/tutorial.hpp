// The first-run tutorial: three scripted boards, each with one gap that the piece dealt into the
// middle tray slot fills, clearing the whole board; a looping finger shows the drag on the first
// two. When the third board opens the game goes on as a normal game.
#pragma once

#include <array>
#include <vector>

#include "platform/engine.hpp"
#include "rules/types.hpp"

namespace tessera {

class CubeUnit;
class Grid;

/// The finger loop's timing and the new boards' grow-in.
struct TutorialSettings {
    /// Seconds of the finger's drag from the tray to the gap, and of its way back.
    float durationMoveUp = 0.9f;
    float durationMoveDown = 0.5f;
    /// Seconds of a press and of a release.
    float durationScale = 0.15f;
    /// Seconds of the short approach to the piece before each press.
    float durationMoveShort = 0.25f;
    /// Seconds the finger holds still after the approach, the press and the release.
    float durationHold = 0.1f;
    /// Seconds it rests after coming back, before the next approach.
    float durationRest = 0.3f;
    /// A new board's blocks grow in from the gap outward: seconds per block, delay per cell of
    /// distance, and the growth (elapsed fraction to size).
    float durationPopIn = 0.25f;
    float delayPopInPerCell = 0.03f;
    AnimationCurve popInCurve = AnimationCurve::Linear(0, 0, 1, 1);
};

class Tutorial : public Component, public TutorialSettings {
public:
    enum class State : int32_t {
        Step0 = 0,  ///< no board yet
        Step1 = 1,  ///< board 1 is open
        Step2 = 2,  ///< board 2 is open or about to open
        Step3 = 3,  ///< board 3 is open or about to open; the play type is Normal already
    };

    /// The finger sprite's object.
    GameObject* finger = nullptr;
    State state = State::Step0;
    Grid* grid = nullptr;
    /// The finger loop of the open board; empty when no finger is shown for it.
    Coroutine FingerMove;
    Vector3 normalScale = Vector3::one();
    Vector3 smallScale = Vector3::one();

    /// In tutorial play: takes the board, hides the finger and sets the finger's two scales.
    void Preload();
    /// Starts the tutorial from its first board.
    void Show();
    /// Moves the tutorial on: the first board, then each solved board opens the next 1.4 s later.
    void Next();
    /// A piece was picked up: the finger hides and its loop holds where it is.
    void StopFinger();
    /// A drop was refused: the finger shows again and its loop carries on from where it held.
    void StartFinger();
    /// A new game started over the tutorial (a restart while the last board was still to open):
    /// nothing more of the tutorial may land on it, and with both boards solved it counts as done.
    void Abandon();

    void OpenMap1();
    void OpenMap2();
    void OpenMap3();
    void LoadMap1();
    void LoadMap2();
    void LoadMap3();

    Routine WaitOpenMap2();
    Routine WaitOpenMap3();
    /// The finger loop: approach, press, drag to the gap, release, come back, rest, and again.
    Routine StartMoveFinger(Vector2 startPos, Vector2 targetPos);

    /// Seconds from a solved board to the next one: the clearing of the solved board is over by then.
    static constexpr float kBoardDelay = 1.4f;

private:
    /// Lays out scripted board `board` (1 to 3) in the game and on screen, growing in from its gap.
    void LoadMap(int board);
    /// Grows the blocks just laid out, nearest `gap` first; the board holds them from the start.
    Routine PopIn(std::vector<CubeUnit*> blocks, Vector2 gap);
    /// Shows the board's piece, as the game holds it, in the middle slot.
    void DealToMiddleSlot();
    void StartFingerLoop(Vector2 targetPos);
    void EndFingerLoop();
    /// One timed step of the finger loop: position and scale move linearly over `duration`.
    struct FingerStep {
        float duration;
        Vector2 fromPos, toPos;
        Vector3 fromScale, toScale;
    };
    std::array<FingerStep, 9> FingerLoop(Vector2 startPos, Vector2 targetPos) const;
    void PlaceFinger(const FingerStep& step, float t);

    bool fingerHeld_ = false;
};

}  // namespace tessera
