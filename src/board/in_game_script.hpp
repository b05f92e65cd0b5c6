// The score display of the game screen: the score and the best score, counted up in steps after
// each move; the best score rises with the count and is stored when a count-up that raised it
// ends, so a best reached in a game survives even if the game is never finished.
#pragma once

#include "platform/engine.hpp"
#include "platform/render/ui/graphic.hpp"
#include "platform/render/ui/rect_transform.hpp"

namespace tessera {

/// How the score display fits long numbers into their boxes.
struct InGameScriptSettings {
    /// Normal and smallest scale of the score text, and the width it may fill (text units).
    float scoreTextNormalScale = 1;
    float scoreTextMinScale = 0.5f;
    float boxScoreSize = 100;
    /// The same three for the best score.
    float bestTextNormalScale = 1;
    float bestTextMinScale = 0.5f;
    float boxBestSize = 100;
};

class InGameScript : public Component, public InGameScriptSettings {
public:
    /// The texts that show the score and the best score.
    Text* scoreTxt = nullptr;
    Text* bestTxt = nullptr;
    /// The current score, always the full value (the shown one may lag during a count-up).
    int scoreInt = 0;
    /// The best score as shown; raised live during a count-up.
    int bestInt = 0;
    /// The best score last stored in the preferences.
    int lastBest = 0;
    /// True once this game has stored a new best score.
    bool isOverBest = false;
    /// The transforms scaled to fit the score and the best score.
    RectTransform* scoreRect = nullptr;
    RectTransform* bestRect = nullptr;
    /// True while a count-up runs.
    bool scoreRuning = false;
    /// The count-up most recently started.
    Coroutine scoreUp;

    /// Hides the display.
    void Preload();
    /// The game screen's pause button: opens the pause panel.
    void Pause();
    void SetActive(bool isActive);
    /// Score 0, best score from the preferences, no new best yet.
    void Reset();
    /// Stops a running count-up (storing the best it was heading for), score 0, shows 0.
    void ResetScore();
    /// Best 0, stored as 0; the shown best and `lastBest` stay.
    void ResetBest();
    /// Adds a move's points: `scoreFillLine` for its lines plus one per placed block.
    void SetNewScore(int scoreFillLine, int numberUnit);
    /// Adds `value` (ignored below 1) and counts the shown score up to the new total.
    void UpScoreTxt(int value);
    /// Shows a restored score at once, without a count-up; the best score is untouched.
    void SetScoreContinue(int value);
    /// Shrinks the score (or best) text of `currentScore` ≥ 10000 to fit its box.
    void FixSizeScoreText(int currentScore);
    void FixSizeBestText(int currentScore);
    /// Writes `value` as the shown best score (FixSizeBestText sizes it).
    void ShowBest(int value);
    /// Seconds before the first step of a count-up, and between two steps.
    static constexpr double kCountUpDelay = 0.2;
    static constexpr double kCountUpStep = 0.08;
    /// A count-up takes about this many steps (gains below twice this count one by one).
    static constexpr int kCountUpSteps = 12;
    /// Numbers from this value on are shrunk to fit their box; smaller ones keep their scale.
    static constexpr int kFitFrom = 10000;

    Routine ScoreUpAnim(int fromScore);

private:
    void ShowScore(int value);
    static void FitText(const Text& text, RectTransform& rect, int value, float box, float normalScale, float minScale);
    void StoreBestIfRaised();
};

}  // namespace tessera
