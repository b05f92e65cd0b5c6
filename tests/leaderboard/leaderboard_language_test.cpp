// The leaderboard's labels by the device's language: which translation each system language
// gets, the scene's texts kept where a translation has none, the size and place adjustments,
// and the test switches.
#include <algorithm>

#include "leaderboard/add_user.hpp"
#include "leaderboard/leader_board.hpp"
#include "leaderboard/leaderboard_texts.hpp"
#include "platform/engine_fixture.hpp"

namespace tessera::testing {
namespace {

// Builds a small leaderboard by hand, sets the process-wide Application::systemLanguage and calls
// Preload(), then reads back what the chosen translation did to the labels, their rectangles and
// the strings held by AddUser. Two tests skip the device's language and pick a translation
// directly. A translation may leave a label as it was, so a case needs fresh labels or it would
// see the previous case's values; the tests get them by calling TearDown() and then SetUp() in
// mid-test, which also puts the saved language back.
constexpr int kSceneFontSize = 44;

// Just the labels and rectangles the languages touch, with the scene's English texts.
class LanguageTest : public engine::testing::EngineTest {
protected:
    // The root and its LeaderBoard come first because Label() hangs each new label under lb. The
    // pointers that a scene would supply are wired by hand here.
    void SetUp() override {
        EngineTest::SetUp();
        savedLanguage = Application::systemLanguage;
        GameObject* root = scene.CreateObject<RectTransform>("Leaderboard");
        lb = root->AddComponent<LeaderBoard>();
        lb->au = root->AddComponent<AddUser>();
        // No rows: the languages touch only the labels.
        lb->au->row = 0;
        lb->todayText = Label("TODAY");
        lb->thisWeekText = Label("THIS WEEK");
        lb->allTimeText = Label("ALL TIME");
        lb->scoreLabelText = Label("SCORE");
        lb->rankLabelText = Label("RANK");
        // Each rectangle belongs to the label of the same name, so a scale or position set through
        // it can be checked next to that label's text and font size.
        lb->todayRect = lb->todayText->rectTransform();
        lb->thisWeekRect = lb->thisWeekText->rectTransform();
        lb->allTimeRect = lb->allTimeText->rectTransform();
        lb->scoreLabelRect = lb->scoreLabelText->rectTransform();
        // Both coordinates differ from zero, so a translation that moves the heading sideways can
        // be seen to keep its height: Korean goes from 290 to 375 while y stays 4.
        lb->scoreLabelRect->anchoredPosition = {290, 4};
    }
    // Must run before another SetUp(), which saves whatever language is current: without it, the
    // previous case's language would be saved and then restored as if it were the original.
    void TearDown() override { Application::systemLanguage = savedLanguage; }

    // Every label starts at kSceneFontSize, so an expected size of 44 stands for an untouched
    // label and a size such as Japanese 60 for one the translation set.
    Text* Label(const char* text) {
        auto* label = scene.CreateObject<RectTransform>(text, lb->transform())->AddComponent<Text>();
        label->text = text;
        label->fontSize = kSceneFontSize;
        return label;
    }
    /// The six texts, in the order tabs, headings (score, rank), own word.
    std::vector<std::string> Texts() const {
        // Returned as copies in one vector, so a single comparison covers a whole translation and
        // a failure prints both lists.
        return {lb->todayText->text,      lb->thisWeekText->text,  lb->allTimeText->text,
                lb->scoreLabelText->text, lb->rankLabelText->text, lb->au->you};
    }

    // Not owned here, and replaced by every SetUp(): a test that rebuilds the screen must go
    // through lb again and not hold on to older label pointers.
    LeaderBoard* lb = nullptr;
    std::string savedLanguage;
};

// Covers full, partial and absent translations. Hebrew changes the tabs but keeps SCORE and RANK,
// French keeps only SCORE, and an unknown name such as Klingon changes nothing. Hindi as a device
// language also keeps English, although a Hindi translation exists and can be picked by hand.
TEST_F(LanguageTest, EachSystemLanguageGetsItsTranslationAndOthersKeepTheScenesTexts) {
    using V = std::vector<std::string>;
    // The first five are the texts SetUp() gives the labels. "You" is not set by the fixture, so
    // it comes from AddUser or the translation.
    const V english = {"TODAY", "THIS WEEK", "ALL TIME", "SCORE", "RANK", "You"};
    const struct {
        const char* language;
        V texts;
    } cases[] = {
        {"English", english},
        {"Klingon", english},
        {"Hindi", english},
        {"Vietnamese", {"HÔM NAY", "TUẦN NÀY", "MỌI LÚC", "Điểm số", "Xếp hạng", "Bạn"}},
        {"ChineseSimplified", {"今天", "本周", "不限时间", "得分", "", "您"}},
        {"Chinese", {"今天", "本周", "不限时间", "得分", "", "您"}},
        {"ChineseTraditional", {"今天", "本週", "不限時間", "分數", "", "你"}},
        {"French", {"Aujourd'hui", "Cette semaine", "Depuis le\n début", "SCORE", "Rang", "Vous"}},
        {"Hebrew", {"היום", "השבוע", "כל הזמנים", "SCORE", "RANK", "את/ה"}},
        {"Arabic", {"اليوم", "هذا الأسبوع", "جميع الأوقات", "SCORE", "RANK", "أنت"}},
        {"Spanish", {"Hoy", "Esta semana", "Todos los\ntiempos", "Puntaje", "Puesto", "tú"}},
        {"Turkish", {"Bugün", "Bu Hafta", "Tümü", "Puan", "Sıra", "Siz"}},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        Application::systemLanguage = c.language;
        lb->Preload();
        EXPECT_EQ(Texts(), c.texts) << c.language;
    }
}

// Checks one tab and the own word for each language. The lower-case "vietnamese" row shows that
// names are matched by exact case: it falls back to TODAY and You where "Vietnamese" would be
// translated.
TEST_F(LanguageTest, TheOtherSystemLanguagesEachGetTheirOwnTabsAndWord) {
    const struct {
        const char* language;
        const char* today;
        const char* you;
    } cases[] = {{"German", "heute", "Du"},       {"Indonesian", "Hari ini", "Anda"},
                 {"Italian", "Oggi", "tu"},       {"Japanese", "今日", "自分"},
                 {"Korean", "오늘", "나"},        {"Portuguese", "Hoje", "você"},
                 {"Russian", "За сегодня", "вы"}, {"Thai", "วันนี้", "คุณ"},
                 {"vietnamese", "TODAY", "You"}};
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        Application::systemLanguage = c.language;
        lb->Preload();
        EXPECT_EQ(lb->todayText->text, c.today) << c.language;
        EXPECT_EQ(lb->au->you, c.you) << c.language;
    }
}

// The own row's note, that its score is the best recorded game's, is in every language the
// screen speaks, each in its own words.
TEST_F(LanguageTest, EveryTranslationHasItsOwnNoteForTheBestRecordedGame) {
    // Taken before any translation is applied, so a translation that leaves the starting note in
    // place counts as a repeat and fails.
    const std::string english = lb->au->recorded;
    std::vector<std::string> seen = {english};
    // Walks the enum by number from 0 up to and including Hindi, so a translation added after
    // Hindi would not be reached. The screen is deliberately not rebuilt: if a translation forgot
    // to write its note, the previous one would still stand and be found in seen.
    for (int t = 0; t <= static_cast<int>(Translation::Hindi); ++t) {
        lb->ApplyTranslation(static_cast<Translation>(t));
        const std::string note = lb->au->recorded;
        EXPECT_FALSE(note.empty()) << t;
        EXPECT_EQ(std::count(seen.begin(), seen.end(), note), 0) << t << ": " << note;
        seen.push_back(note);
    }
}

TEST_F(LanguageTest, SomeLanguagesResizeOrMoveTheirLabels) {
    // One row of expected results: font sizes of the three tabs, scales of the two longer tabs,
    // the y shared by all three tabs, and the x of the score heading.
    struct Case {
        const char* language;
        int today, thisWeek, allTime;
        Vector3 weekScale, allScale;
        float tabY, scoreX;
    };
    const Vector3 one = Vector3::one();
    const int k = kSceneFontSize;
    // Rows with k and one expect the fixture's own values. Spanish, for example, keeps all sizes
    // at 44 but narrows the week tab to 0.85 in x and flattens the all-time tab to 0.6 in y.
    const Case cases[] = {
        {"English", k, k, k, one, one, 0, 290},
        {"Japanese", 60, 60, 60, one, one, 0, 290},
        {"Korean", 60, 60, 60, one, one, 0, 375},
        {"Portuguese", k, k, k, {0.85f, 1, 1}, one, 0, 290},
        {"Spanish", k, k, k, {0.85f, 1, 1}, {1, 0.6f, 1}, 0, 290},
        {"German", k, k, k, {0.9f, 1, 1}, one, 0, 290},
        {"Russian", k, k, k, one, {0.83f, 1, 1}, 0, 290},
        {"French", 44, 47, 47, {0.9f, 1, 1}, {1, 0.75f, 1}, 0, 290},
        {"Thai", 63, 63, 63, one, one, 0, 290},
        {"Italian", k, k, k, {1, 0.63f, 1}, one, 0, 290},
        {"Hebrew", 52, 52, 52, one, one, 0, 290},
        {"Vietnamese", k, k, k, one, one, 0, 290},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Application::systemLanguage = c.language;
        lb->Preload();
        EXPECT_EQ(lb->todayText->fontSize, c.today) << c.language;
        EXPECT_EQ(lb->thisWeekText->fontSize, c.thisWeek) << c.language;
        EXPECT_EQ(lb->allTimeText->fontSize, c.allTime) << c.language;
        EXPECT_FLOAT_EQ(lb->thisWeekRect->localScale.x, c.weekScale.x) << c.language;
        EXPECT_FLOAT_EQ(lb->allTimeRect->localScale.x, c.allScale.x) << c.language;
        EXPECT_FLOAT_EQ(lb->allTimeRect->localScale.y, c.allScale.y) << c.language;
        EXPECT_FLOAT_EQ(lb->thisWeekRect->localScale.y, c.weekScale.y) << c.language;
        // Every row expects 0 here, so no listed language may shift a tab up or down.
        for (const RectTransform* rect : {lb->todayRect, lb->thisWeekRect, lb->allTimeRect})
            EXPECT_FLOAT_EQ(rect->anchoredPosition.y, c.tabY) << c.language;
        EXPECT_FLOAT_EQ(lb->scoreLabelRect->anchoredPosition.x, c.scoreX) << c.language;
        EXPECT_FLOAT_EQ(lb->scoreLabelRect->anchoredPosition.y, 4) << c.language;
    }
}

// testLanguage is the master switch: while it is off the single-language switches are ignored, and
// while it is on the device's language is ignored. Each phase starts from a rebuilt screen so that
// switches from the phase before do not linger.
TEST_F(LanguageTest, TheTestSwitchesChooseByTheirOrderAndOnlyWhenOn) {
    Application::systemLanguage = "Russian";
    lb->testJapan = lb->testThai = true;
    lb->testLanguage = true;
    lb->Preload();
    EXPECT_EQ(lb->todayText->text, "今日") << "Japanese comes before Thai";
    TearDown();
    SetUp();
    // Set again because TearDown() has just put the saved language back.
    Application::systemLanguage = "Russian";
    lb->testJapan = true;
    lb->Preload();
    EXPECT_EQ(lb->todayText->text, "За сегодня") << "switches off: the device decides";
    TearDown();
    SetUp();
    lb->testLanguage = true;
    lb->testChina = true;
    lb->Preload();
    EXPECT_EQ(lb->rankLabelText->text, "");
    TearDown();
    SetUp();
    // German would turn the first tab into "heute", so a tab still reading TODAY proves the
    // device's language was not consulted.
    Application::systemLanguage = "German";
    lb->testLanguage = true;
    lb->Preload();
    EXPECT_EQ(lb->todayText->text, "TODAY") << "on with no language chosen: nothing changes";
}

TEST_F(LanguageTest, HindiIsThereToBeChosenByHand) {
    // Called directly without Preload(), since the device language "Hindi" does not lead here.
    lb->SetLanguageHindi();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"आज", "इस हफ़्ते", "हमेशा", "", "", "आप"}));
}

TEST_F(LanguageTest, SpanishFrenchAndItalianTabsTakeTwoLines) {
    for (const char* language : {"Spanish", "French", "Italian"}) {
        TearDown();
        SetUp();
        Application::systemLanguage = language;
        lb->Preload();
        const int lines = std::max({lb->todayText->LineCountAt(10000), lb->thisWeekText->LineCountAt(10000),
                                    lb->allTimeText->LineCountAt(10000)});
        EXPECT_EQ(lines, 2) << lb->allTimeText->text;
    }
}

}  // namespace
}  // namespace tessera::testing
