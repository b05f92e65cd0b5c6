// Score arithmetic and the count-up.
#include "board/in_game_script.hpp"

#include <algorithm>

#include "board/grid.hpp"
#include "board/settings.hpp"
#include "game/main_obj_control.hpp"

namespace tessera {

// Adds points to the score at once, then lets a coroutine raise the shown number, and the best
// score with it, toward that total in steps. Reset prepares a game by reading the stored best;
// later gains go through UpScoreTxt, which replaces a running count-up with a new one. When a
// count-up ends, or ResetScore cuts it short, StoreBestIfRaised compares the best with the last
// stored one before writing.
void InGameScript::Preload() { SetActive(false); }

void InGameScript::SetActive(bool isActive) { gameObject->SetActive(isActive); }

void InGameScript::Reset() {
    // Must run before the best is read: stopping a running count-up may store a new best, which
    // the next line then picks up. It may also set isOverBest, which is cleared below.
    ResetScore();
    bestInt = lastBest = Settings::GetBest();
    ShowBest(bestInt);
    FixSizeBestText(bestInt);
    isOverBest = false;
    scoreInt = 0;
}

void InGameScript::Pause() { MainObjControl::Flow().PauseGame(); }

void InGameScript::ResetScore() {
    if (scoreRuning) {
        // The stopped count-up would have raised the best to the full score; a best reached
        // just before a restart must not be lost.
        StopCoroutine(scoreUp);
        scoreRuning = false;
        bestInt = std::max(bestInt, scoreInt);
        StoreBestIfRaised();
    }
    scoreInt = 0;
    ShowScore(0);
}

void InGameScript::ResetBest() {
    bestInt = 0;
    Settings::SetBest(0);
}

void InGameScript::SetNewScore(int scoreFillLine, int numberUnit) { UpScoreTxt(scoreFillLine + numberUnit); }

void InGameScript::UpScoreTxt(int value) {
    if (value < 1) return;
    // The old full total, which can be ahead of the number on screen.
    const int from = scoreInt;
    scoreInt = from + value;
    if (scoreRuning) {
        // The new count-up starts from the old one's target, so hold that until its first step.
        StopCoroutine(scoreUp);
        ShowScore(from);
    }
    scoreUp = StartCoroutine(ScoreUpAnim(from));
}

void InGameScript::SetScoreContinue(int value) {
    scoreInt = value;
    ShowScore(value);
    FixSizeScoreText(value);
}

Routine InGameScript::ScoreUpAnim(int fromScore) {
    scoreRuning = true;
    // A gain of 100 gives step 8: twelve steps reach 96 and a thirteenth, cut by std::min, lands
    // on 100. A gain of 5 divides to 0, and without the lift to 1 the loop would not end.
    const int step = std::max(1, (scoreInt - fromScore) / kCountUpSteps);
    co_await WaitForSeconds(kCountUpDelay);
    while (fromScore < scoreInt) {
        co_await WaitForSeconds(kCountUpStep);
        fromScore = std::min(scoreInt, fromScore + step);
        ShowScore(fromScore);
        FixSizeScoreText(fromScore);
        if (bestInt < fromScore) {
            bestInt = fromScore;
            ShowBest(bestInt);
            FixSizeBestText(bestInt);
        }
    }
    ShowScore(scoreInt);
    FixSizeScoreText(scoreInt);
    StoreBestIfRaised();
    scoreRuning = false;
}

void InGameScript::StoreBestIfRaised() {
    const MainObjControl* board = MainObjControl::Instant();
    // The tutorial's points show, but a lesson sets no best.
    if (board && board->grid && board->grid->game && board->grid->game->tutorial()) return;
    // A game below the best may still be the best one recorded, which the leaderboard ranks.
    if (board && board->grid) board->grid->KeepBestRecordedGame();
    if (lastBest >= bestInt) return;
    if (board && board->grid) board->grid->StoreBest(bestInt);
    else Settings::SetBest(bestInt);
    isOverBest = true;
    lastBest = bestInt;
}

void InGameScript::ShowScore(int value) { scoreTxt->text = std::to_string(value); }

void InGameScript::ShowBest(int value) { bestTxt->text = std::to_string(value); }

void InGameScript::FixSizeScoreText(int currentScore) {
    FitText(*scoreTxt, *scoreRect, currentScore, boxScoreSize, scoreTextNormalScale, scoreTextMinScale);
}

void InGameScript::FixSizeBestText(int currentScore) {
    FitText(*bestTxt, *bestRect, currentScore, boxBestSize, bestTextNormalScale, bestTextMinScale);
}

void InGameScript::FitText(const Text& text, RectTransform& rect, int value, float box, float normalScale,
                           float minScale) {
    if (value < kFitFrom) return;
    const float width = text.fittedWidth();
    if (width <= 0) return;
    const float s = std::clamp(box * normalScale / width, minScale, normalScale);
    rect.localScale = {s, s, s};
}

}  // namespace tessera
