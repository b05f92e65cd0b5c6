// The labels take the device's language once, at start-up; some languages also get their tab
// labels resized or moved so that their longer words fit.
#include "leaderboard/add_user.hpp"
#include "leaderboard/leader_board.hpp"

namespace tessera {
namespace {

void SetText(Text* label, const char* text) {
    if (label && text) label->text = text;
}

void Squeeze(RectTransform* rect, float x, float y) { rect->localScale = {x, y, 1}; }

// In the order of `Translation`.
constexpr void (LeaderBoard::*kApply[])() = {
    &LeaderBoard::SetLanguageVN,         &LeaderBoard::SetLanguageJapan,           &LeaderBoard::SetLanguageKorea,
    &LeaderBoard::SetLanguagePortuguese, &LeaderBoard::SetLanguageSpanish,         &LeaderBoard::SetLanguageGerman,
    &LeaderBoard::SetLanguageRusia,      &LeaderBoard::SetLanguageIndo,            &LeaderBoard::SetLanguageChinaSimply,
    &LeaderBoard::SetLanguageChinaTraidition, &LeaderBoard::SetLanguageFrance,     &LeaderBoard::SetLanguageThai,
    &LeaderBoard::SetLanguageTurky,      &LeaderBoard::SetLanguageItaly,           &LeaderBoard::SetLanguageHebrew,
    &LeaderBoard::SetLanguageArap,       &LeaderBoard::SetLanguageHindi,
};

}  // namespace

void LeaderBoard::SetLanguage() {
    std::optional<Translation> translation;
    if (testLanguage) {
        const std::pair<bool, Translation> flags[] = {
            {testVN, Translation::Vietnamese},
            {testJapan, Translation::Japanese},
            {TestKorea, Translation::Korean},
            {testPotugual, Translation::Portuguese},
            {testSpanish, Translation::Spanish},
            {testGerman, Translation::German},
            {testRusia, Translation::Russian},
            {testIndo, Translation::Indonesian},
            {testChina || testChinaSimply, Translation::ChineseSimplified},
            {testChinaTradition, Translation::ChineseTraditional},
            {testFrance, Translation::French},
            {testThai, Translation::Thai},
            {testTurkey, Translation::Turkish},
            {testItalia, Translation::Italian},
            {testHebrew, Translation::Hebrew},
            {testArap, Translation::Arabic},
        };
        for (const auto& [set, chosen] : flags)
            if (set && !translation) translation = chosen;
    } else {
        translation = TranslationForLanguage(Application::systemLanguage);
    }
    if (translation) (this->*kApply[static_cast<size_t>(*translation)])();
}

void LeaderBoard::ApplyTexts(const LeaderboardTexts& texts) {
    SetText(todayText, texts.today);
    SetText(thisWeekText, texts.thisWeek);
    SetText(allTimeText, texts.allTime);
    SetText(scoreLabelText, texts.score);
    SetText(rankLabelText, texts.rank);
    if (texts.you) au->you = texts.you;
}

void LeaderBoard::SetTabFontSize(int size) {
    for (Text* label : {todayText, thisWeekText, allTimeText}) label->fontSize = size;
}

void LeaderBoard::SetLanguageVN() { ApplyTexts(TextsOf(Translation::Vietnamese)); }

void LeaderBoard::SetLanguageJapan() {
    ApplyTexts(TextsOf(Translation::Japanese));
    SetTabFontSize(60);
}

void LeaderBoard::SetLanguageKorea() {
    ApplyTexts(TextsOf(Translation::Korean));
    SetTabFontSize(60);
    scoreLabelRect->anchoredPosition.x = 375;
}

void LeaderBoard::SetLanguagePortuguese() {
    ApplyTexts(TextsOf(Translation::Portuguese));
    Squeeze(thisWeekRect, 0.85f, 1);
}

void LeaderBoard::SetLanguageSpanish() {
    ApplyTexts(TextsOf(Translation::Spanish));
    Squeeze(thisWeekRect, 0.85f, 1);
    Squeeze(allTimeRect, 1, 0.6f);
}

void LeaderBoard::SetLanguageGerman() {
    ApplyTexts(TextsOf(Translation::German));
    Squeeze(thisWeekRect, 0.9f, 1);
}

void LeaderBoard::SetLanguageRusia() {
    ApplyTexts(TextsOf(Translation::Russian));
    Squeeze(allTimeRect, 0.83f, 1);
}

void LeaderBoard::SetLanguageIndo() { ApplyTexts(TextsOf(Translation::Indonesian)); }

void LeaderBoard::SetLanguageChinaSimply() { ApplyTexts(TextsOf(Translation::ChineseSimplified)); }

void LeaderBoard::SetLanguageChinaTraidition() { ApplyTexts(TextsOf(Translation::ChineseTraditional)); }

void LeaderBoard::SetLanguageFrance() {
    ApplyTexts(TextsOf(Translation::French));
    todayText->fontSize = 44;
    thisWeekText->fontSize = 47;
    allTimeText->fontSize = 47;
    Squeeze(thisWeekRect, 0.9f, 1);
    Squeeze(allTimeRect, 1, 0.75f);
}

void LeaderBoard::SetLanguageThai() {
    ApplyTexts(TextsOf(Translation::Thai));
    SetTabFontSize(63);
}

void LeaderBoard::SetLanguageTurky() { ApplyTexts(TextsOf(Translation::Turkish)); }

void LeaderBoard::SetLanguageItaly() {
    ApplyTexts(TextsOf(Translation::Italian));
    Squeeze(thisWeekRect, 1, 0.63f);
}

void LeaderBoard::SetLanguageHebrew() {
    ApplyTexts(TextsOf(Translation::Hebrew));
    SetTabFontSize(70);
    for (RectTransform* rect : {todayRect, thisWeekRect, allTimeRect}) rect->anchoredPosition.y = 8;
}

void LeaderBoard::SetLanguageArap() { ApplyTexts(TextsOf(Translation::Arabic)); }

void LeaderBoard::SetLanguageHindi() { ApplyTexts(TextsOf(Translation::Hindi)); }

}  // namespace tessera
