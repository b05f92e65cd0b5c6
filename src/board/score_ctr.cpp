// Floating score texts: the pool, the delayed appearance and the fade.
#include "board/score_ctr.hpp"

#include <cassert>
#include <string>

namespace tessera {
namespace {
// Shows a number at a position after a delay, fades it to transparent and keeps its object for
// reuse. ShowText starts DelayShowScore, which takes a text from GetText and starts FadeOut, which
// gives it back through SetText. An empty pool makes GetText create another, so several texts can
// fade at once.
constexpr int kPreloadedTexts = 2;
const std::string kColorProperty = "_Color";
}  // namespace

void ScoreCtr::Preload() {
    listText.clear();
    std::vector<ScoreData> made;
    // Both are taken before either is returned; returning each at once would hand out the same
    // object twice and leave the pool with one.
    for (int i = 0; i < kPreloadedTexts; ++i) made.push_back(GetText());
    for (const ScoreData& text : made) SetText(text);
}

ScoreData ScoreCtr::GetText() {
    if (!listText.empty()) {
        ScoreData text = listText.back();
        text.scoreObj->SetActive(true);
        listText.pop_back();
        return text;
    }
    ScoreData text;
    text.scoreObj = scene().Instantiate(scoreTemplate, transform());
    assert(text.scoreObj->transform->childCount() > 0 && "a floating text carries its TextMesh on its first child");
    text.scoreTxt = text.scoreObj->transform->GetChild(0)->gameObject->GetComponent<TextMesh>();
    text.render = text.scoreTxt;
    return text;
}

void ScoreCtr::SetText(ScoreData text) {
    text.scoreObj->SetActive(false);
    listText.push_back(text);
}

void ScoreCtr::ShowText(Vector2 pos, int score, int line, int IDColor) {
    StartCoroutine(DelayShowScore(pos, score, line, IDColor));
}

Routine ScoreCtr::DelayShowScore(Vector2 pos, int score, int /*line*/, int IDColor) {
    co_await WaitForSeconds(delay);
    // Taken after the wait, so a pending text holds no pooled object.
    ScoreData text = GetText();
    text.scoreObj->transform->SetPosition(Vector3(pos));
    text.scoreTxt->text = std::to_string(score);
    // A negative ID becomes a huge size_t, so this one comparison covers both ends.
    assert(static_cast<size_t>(IDColor) < colorMat.size() && "colorMat needs a colour for every palette ID");
    text.render->material()->SetColor(kColorProperty, colorMat[static_cast<size_t>(IDColor)]);
    StartCoroutine(FadeOut(text, IDColor));
}

Routine ScoreCtr::FadeOut(ScoreData textData, int IDColor) {
    const Color start = colorMat[static_cast<size_t>(IDColor)];
    const Color end = start.WithAlpha(0);
    float t = 0;
    // A duration of 0 skips the loop, and with it the division, and returns the text at once.
    while (t < duration) {
        t += Time::deltaTime;
        // The inner clamp holds the last frame's overshoot at 1; the outer one holds a curve that
        // leaves 0 to 1.
        const float faded = Mathf::Clamp01(ac.Evaluate(Mathf::Clamp01(t / duration)));
        textData.render->material()->SetColor(kColorProperty, Color::Lerp(start, end, faded));
        co_await WaitForNextFrame{};
    }
    SetText(textData);
}

}  // namespace tessera
