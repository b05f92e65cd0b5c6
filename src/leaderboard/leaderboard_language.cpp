// The labels take the device's language once, at start-up: the translation's row of the table
// (leaderboard_texts) gives the texts and what its longer words need of the layout.
#include "leaderboard/add_user.hpp"
#include "leaderboard/leader_board.hpp"

namespace tessera {
namespace {

void SetText(Text* label, const char* text) {
    if (label && text) label->text = text;
}

}  // namespace

// Finds at most one translation, from the test flags or from the device's language, and hands it
// to ApplyTranslation. With none found, nothing is touched and the scene keeps its own texts and
// layout.
void LeaderBoard::SetLanguage() {
    std::optional<Translation> translation;
    if (testLanguage) {
        // With several flags set the first in this list wins: testJapan and testThai together give
        // Japanese. With none set the device's language is not consulted.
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
    if (translation) ApplyTranslation(*translation);
}

// Writes only what the row gives and resets nothing, so a second call does not undo the first:
// French then Vietnamese would keep the French font sizes 44, 47, 47.
void LeaderBoard::ApplyTranslation(Translation translation) {
    const LeaderboardTranslation& row = TranslationOf(translation);
    const LeaderboardTexts& texts = row.texts;
    SetText(todayText, texts.today);
    SetText(thisWeekText, texts.thisWeek);
    SetText(allTimeText, texts.allTime);
    SetText(scoreLabelText, texts.score);
    SetText(rankLabelText, texts.rank);
    if (texts.you) au->you = texts.you;
    if (texts.recorded) au->recorded = texts.recorded;

    const LeaderboardLayout& layout = row.layout;
    Text* const tabs[] = {todayText, thisWeekText, allTimeText};
    // Sizes pair with tabs by position, so both must keep the order today, this week, all time.
    if (layout.tabFontSizes)
        for (size_t i = 0; i < 3; ++i) tabs[i]->fontSize = (*layout.tabFontSizes)[i];
    // The whole scale is replaced, so a row writes 1 for each axis it leaves unscaled.
    if (layout.thisWeekScale) thisWeekRect->localScale = *layout.thisWeekScale;
    if (layout.allTimeScale) allTimeRect->localScale = *layout.allTimeScale;
    if (layout.tabY)
        for (RectTransform* rect : {todayRect, thisWeekRect, allTimeRect}) rect->anchoredPosition.y = *layout.tabY;
    if (layout.scoreLabelX) scoreLabelRect->anchoredPosition.x = *layout.scoreLabelX;
}

}  // namespace tessera
