// The leaderboard's table: filling the rows and the own row from a reply or the cache, rows past
// the end of a list, replies that change nothing, the own row emptied, and names cut to fit.
#include <algorithm>
#include <cmath>
#include <functional>

#include "leaderboard/add_user.hpp"
#include "leaderboard/cup_shaker.hpp"
#include "leaderboard/leaderboard_screen_fixture.hpp"
#include "platform/render/text/script.hpp"

namespace tessera::testing {
namespace {

using AddUserTest = LeaderboardScreenTest;

// Checks the rows from index `from` to the end of the table. An empty row keeps its one-based
// number but has no name, neither on the label nor on its object, and a score of zero.
void ExpectEmptyNumberedRows(const AddUser& table, size_t from) {
    for (size_t i = from; i < table.listUser.size(); ++i) {
        const PlayerData& row = *table.listUser[i];
        EXPECT_EQ(row.countTxt->text, std::to_string(i + 1)) << "row " << i;
        EXPECT_EQ(row.gameObject->name, "") << "row " << i;
        EXPECT_EQ(row.nameTxt->text, "") << "row " << i;
        EXPECT_EQ(row.score, 0) << "row " << i;
    }
}

TEST_F(AddUserTest, TheTableHasFiftyRowsAndTheFirstThreeWearCrowns) {
    ASSERT_EQ(table->listUser.size(), 50u);
    EXPECT_EQ(table->count, 50);
    // The crowns are checked for null first, since the lines below go through these pointers.
    for (RectTransform* crown : {table->cupShaker->rect1, table->cupShaker->rect2, table->cupShaker->rect3})
        ASSERT_NE(crown, nullptr);
    EXPECT_EQ(table->cupShaker->rect1->parent(), Row(0).transform());
    EXPECT_EQ(table->cupShaker->rect3->parent(), Row(2).transform());
    EXPECT_EQ(table->cupShaker->rect2->anchoredPosition.x, AddUser::kCrownPosition.x);
    EXPECT_EQ(table->cupShaker->rect1->gameObject->GetComponent<Image>()->color.r, table->colorTop[0].r);
    EXPECT_EQ(Row(0).img->color.r, table->color1.r);
    EXPECT_EQ(Row(1).img->color.r, table->color2.r);
    // Rows are compared by their number of children, so the test needn't know what a row is built
    // of: two crownless rows match, and the third row has exactly one child more, its crown.
    EXPECT_EQ(Row(3).transform()->childCount(), Row(4).transform()->childCount()) << "crowns only on the first three";
    EXPECT_EQ(Row(2).transform()->childCount(), Row(3).transform()->childCount() + 1);
}

// Scores and positions are shown with a dot between thousands. The "(You)" prefix belongs to the
// own row's label alone; `userName` and the edit field hold the bare name.
TEST_F(AddUserTest, ThreeEntriesFillThreeRowsAndTheRestShowTheirNumbersAndZero) {
    Open();
    table->APIGetTopCallSucceed(Reply(3));
    EXPECT_EQ(Row(0).nameTxt->text, "P1");
    EXPECT_EQ(Row(2).gameObject->name, "P3");
    EXPECT_EQ(Row(1).scoreTxt->text, "4.990");
    EXPECT_EQ(Row(2).countTxt->text, "3");
    ExpectEmptyNumberedRows(*table, 3);
    EXPECT_EQ(Row(49).scoreTxt->text, "0");
    EXPECT_EQ(mine->countTxt->text, "12.000");
    EXPECT_EQ(mine->nameTxt->text, "(You) Mai");
    EXPECT_EQ(mine->scoreTxt->text, "1.234.567");
    EXPECT_EQ(mine->userName, "Mai");
    EXPECT_EQ(lb->userEditName->text, "Mai");
    EXPECT_TRUE(lb->editIcon->activeSelf());
    ASSERT_TRUE(ServerCommunication::Instance()->GetLeaderBoardFromCached());
    EXPECT_EQ(ServerCommunication::Instance()->GetLeaderBoardFromCached()->topTopday->size(), 3u)
        << "the reply is cached";
}

// The first opening finds nothing cached, so the rows are just numbered and the own row is blank.
// The second finds five entries put straight into the cache, and no reply is delivered in between,
// so what the table shows can have come only from there.
TEST_F(AddUserTest, OpeningShowsTheCachedListsAtOnceOrNumberedEmptyRows) {
    Open();
    ExpectEmptyNumberedRows(*table, 0);
    EXPECT_EQ(mine->nameTxt->text, "");
    EXPECT_EQ(mine->countTxt->text, "");
    lb->CloseLeaderBorad();
    Run(1);
    ServerCommunication::Instance()->SaveLeaderBoardToCached(Reply(5));
    Open();
    EXPECT_EQ(Row(4).nameTxt->text, "P5") << "before any reply";
    EXPECT_EQ(mine->countTxt->text, "12.000");
    ExpectEmptyNumberedRows(*table, 5);
}

// The table is first filled with two entries, so that "left as it is" can be told both from
// emptied and from filled with the four entries of the replies below.
TEST_F(AddUserTest, RepliesWithNothingToShowLeaveTheTableAsItIs) {
    struct Case {
        const char* what;
        std::optional<ResponseGetTop> reply;
    };
    // Both start as full replies and lose only today's list; the own score is still in them.
    ResponseGetTop absent = Reply(4), empty = Reply(4);
    absent.topTopday.reset();
    empty.topTopday = std::vector<PlayerScore>{};
    for (const Case& c :
         {Case{"an empty body", std::nullopt}, Case{"no list for today", absent}, Case{"an empty list", empty}}) {
        Open();
        table->APIGetTopCallSucceed(Reply(2));
        // The stored string itself is compared, so a changed cache entry would show whatever it
        // held. This is asked only for the empty body; for the other two cases the test leaves the
        // cache open.
        const std::string cached = PlayerPrefs::GetString("leaderboard", "");
        table->APIGetTopCallSucceed(c.reply);
        EXPECT_EQ(Row(1).nameTxt->text, "P2") << c.what;
        EXPECT_EQ(Row(2).nameTxt->text, "") << c.what;
        EXPECT_EQ(mine->nameTxt->text, "(You) Mai") << c.what;
        if (!c.reply) {
            EXPECT_EQ(PlayerPrefs::GetString("leaderboard", ""), cached) << "nothing cached for " << c.what;
        }
        lb->CloseLeaderBorad();
        Run(1);
    }
}

// Unlike a reply without a list, one that has a list but no own entry is applied: the list stays
// filled from it, while the own row and the name field are cleared rather than left with the
// previous reply's values.
TEST_F(AddUserTest, AReplyWithoutTheOwnEntryEmptiesTheOwnRowAndTheNameField) {
    Open();
    table->APIGetTopCallSucceed(Reply(3));
    ResponseGetTop anonymous = Reply(3);
    anonymous.myScore.reset();
    table->APIGetTopCallSucceed(anonymous);
    EXPECT_EQ(mine->countTxt->text, "");
    EXPECT_EQ(mine->nameTxt->text, "");
    EXPECT_EQ(mine->scoreTxt->text, "");
    EXPECT_EQ(lb->userEditName->text, "");
    EXPECT_EQ(Row(0).nameTxt->text, "P1");
}

// What a label shows of `full`: all of it, or its first characters and "..".
void ExpectShortenedTo(const Text& label, const std::string& full, int lines) {
    // The label is measured against its own width, the same box it is drawn in.
    const float width = label.rectTransform()->rect().width;
    EXPECT_LE(label.LineCountAt(width), lines) << label.text;
    if (label.text == full) return;
    // The size is checked before it is used: with fewer than two bytes, `size() - 2` would wrap
    // around. An ASSERT here leaves this helper only, and the calling test goes on.
    ASSERT_GE(label.text.size(), 2u);
    ASSERT_EQ(label.text.substr(label.text.size() - 2), "..");
    // Both texts are compared as code points, so that "one character more" below is a whole
    // character and not one byte of it.
    const std::u32string kept = engine::text::DecodeUtf8(label.text.substr(0, label.text.size() - 2));
    const std::u32string all = engine::text::DecodeUtf8(full);
    // Strictly fewer characters are kept than the name has, so there is a next one to add in the
    // probe.
    ASSERT_LT(kept.size(), all.size());
    EXPECT_EQ(all.substr(0, kept.size()), kept);
    // Cut no more than needed: one more character would not have fitted.
    Text probe;
    // Size and weight decide how wide the text sets, so the probe takes both from the label.
    probe.fontSize = label.fontSize;
    probe.bold = label.bold;
    // For "Watermelon" shown as "Wat.." the probe is "Wate..", which must need more lines than
    // allowed.
    probe.text = engine::text::EncodeUtf8(all.substr(0, kept.size() + 1)) + "..";
    EXPECT_GT(probe.LineCountAt(width), lines) << "cut too far: " << label.text;
}

// The own row is cut as a whole, prefix included, so the "(You)" takes room from the name. Cutting
// touches the labels alone: the row object's name, `userName` and the edit field keep the full
// text.
TEST_F(AddUserTest, LongNamesAreCutToOneLineOnTheListAndTwoOnTheOwnRow) {
    const std::string longName = "Grandmaster of the Falling Blocks Extraordinaire";
    ResponseGetTop r = Reply(3);
    r.topTopday->at(1).name = longName;
    r.myScore->name = longName + " the Second of That Name";
    Open();
    table->APIGetTopCallSucceed(r);
    EXPECT_EQ(Row(1).gameObject->name, longName) << "the full name is kept";
    EXPECT_NE(Row(1).nameTxt->text, longName);
    ExpectShortenedTo(*Row(1).nameTxt, longName, 1);
    EXPECT_EQ(Row(0).nameTxt->text, "P1");
    ExpectShortenedTo(*mine->nameTxt, "(You) " + r.myScore->name, 2);
    EXPECT_EQ(mine->userName, r.myScore->name);
    EXPECT_EQ(lb->userEditName->text, r.myScore->name) << "the field has the full name";
}

TEST(ShortenToLines, StopsWithOneCharacterBeforeTheDots) {
    Text label;
    // A zero-wide label: nothing fits, so the cutting runs to its end.
    label.fontSize = 40;
    label.text = "";
    Scene scene;
    auto* go = scene.CreateObject<RectTransform>("label");
    AsRect(go->transform)->sizeDelta = {1, 100};
    auto* text = go->AddComponent<Text>();
    // "Mi" stays whole although it doesn't fit either: a text of two characters is not cut, as
    // "M.." would be no shorter. The accented and wide names show that the one character kept is a
    // whole one.
    for (const auto& [full, shown] : std::vector<std::pair<std::string, std::string>>{
             {"Watermelon", "W.."}, {"Mi", "Mi"}, {"Lê Văn", "L.."}, {"今日は", "今.."}}) {
        ShortenToLines(*text, full, 1);
        EXPECT_EQ(text->text, shown) << full;
    }
}

// The cut as it was first written, one character a pass: the answer every faster cut must give.
std::string CutOneByOne(const std::string& full, const std::function<bool(const std::string&)>& fits) {
    // The full text is tried first, and each pass then keeps `counter - 1` characters.
    // "Watermelon" has ten, so the first cut keeps eight, since nine and two dots would be longer
    // than the name. The last pass leaves `counter` at 2 and one character before the dots. Texts
    // of fewer than three characters never enter the loop and come back whole, fitting or not.
    std::string shown = full;
    const std::u32string chars = engine::text::DecodeUtf8(full);
    size_t counter = chars.size();
    while (!fits(shown) && counter >= 3) {
        --counter;
        shown = engine::text::EncodeUtf8(chars.substr(0, counter - 1)) + "..";
    }
    return shown;
}

// A measurer of known widths: a combining mark takes no room, a wide character two units, an
// emoji three; it counts how often it is asked.
struct CountingMeasurer {
    // For example, "今日.." measures 2 + 2 + 1 + 1 = 6 and does not fit a width of 5, while "今.."
    // measures 4 and does. A text exactly as wide as the box fits.
    float width = 0;
    int asked = 0;
    bool operator()(const std::string& text) {
        ++asked;
        float used = 0;
        for (char32_t c : engine::text::DecodeUtf8(text))
            used += (c >= 0x300 && c < 0x370) ? 0 : c >= 0x1F300 ? 3 : c >= 0x2E80 ? 2 : 1;
        return used <= width;
    }
};

std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// The widths run from 0, where no name but the empty one fits, to one where they all do. 999 sits
// at an edge: a thousand letters miss it by one unit, and the cut keeps 997 and the dots.
// Combining marks take no room, so neighbouring cuts can measure the same, and the longest of them
// has to win.
TEST(ShortenedToFit, GivesWhatTheOneByOneCutGivesForEveryNameAndWidth) {
    const std::vector<std::string> names = {
        "",
        "M",
        "Mi",
        "Mai",
        "Watermelon",
        "Lê Văn Nguyễn Thị",
        "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301",
        "今日は良い天気ですね",
        "🍉🍉🍉 melon 🍉🍉",
        "مرحبا بالعالم",
        "a\u0308\u0301bc\u0327d\u0301e",
        Repeat("Grandmaster ", 20),
        Repeat("漢", 300),
        Repeat("x", 1000),
    };
    for (const float width : {0.f, 1.f, 2.f, 3.f, 4.f, 5.f, 7.f, 10.f, 13.f, 20.f, 64.f, 999.f, 1e6f})
        for (const std::string& name : names) {
            // Each way of cutting gets its own measurer, passed by reference so that it isn't
            // copied.
            CountingMeasurer fast{width}, slow{width};
            const std::string shown = ShortenedToFit(name, std::ref(fast));
            EXPECT_EQ(shown, CutOneByOne(name, std::ref(slow))) << name.substr(0, 40) << " at " << width;
            const std::u32string decoded = engine::text::DecodeUtf8(shown);
            EXPECT_EQ(engine::text::EncodeUtf8(decoded), shown) << "cut inside a character: " << name.substr(0, 40);
        }
}

// The questions grow with the logarithm of the name's length, whatever the box holds, and each is
// about a text not much longer than what the box shows.
TEST(ShortenedToFit, AsksALogarithmicNumberOfQuestionsOnShortTexts) {
    for (const int length : {1000, 100000})
        for (const float width : {1.f, 12.f, 300.f, float(length) - 3}) {
            CountingMeasurer fits{width};
            size_t longestAsked = 0;
            auto measure = [&](const std::string& text) {
                longestAsked = std::max(longestAsked, text.size());
                return fits(text);
            };
            const std::string shown = ShortenedToFit(std::string(size_t(length), 'w'), measure);
            // Each letter is one unit and the dots are two, so a width of 12 shows ten letters. At
            // width 1 nothing fits and the one letter that is always kept remains.
            EXPECT_EQ(shown, std::string(size_t(std::max(1.f, width - 2)), 'w') + "..") << length << " at " << width;
            // For 1000 letters the logarithm rounds up to 10, which allows 32 questions; for
            // 100000 it is 17, which allows 53.
            EXPECT_LE(fits.asked, 3 * int(std::ceil(std::log2(length))) + 2) << length << " at " << width;
            // For a box of 300 no text asked about may pass 604 bytes, even when the name has
            // 100000. The letters are ASCII, so bytes and units are the same here.
            if (width < 1000) {
                EXPECT_LE(longestAsked, 2 * size_t(width) + 4) << length << " at " << width;
            }
        }
    // Names that fit whole, the last filling the box exactly, must come back unchanged after few
    // questions: at most two for "M" and six for the twenty letters.
    for (const std::string& name : std::vector<std::string>{"M", "Mai", "Nguyen Van Anh", std::string(20, 'x')}) {
        CountingMeasurer fits{20};
        EXPECT_EQ(ShortenedToFit(name, std::ref(fits)), name);
        EXPECT_LE(fits.asked, int(std::ceil(std::log2(name.size() + 1))) + 1) << name;
    }
}

// On a real label, with the fonts the game draws with.
TEST(ShortenToLines, ShowsWhatTheOneByOneCutShowsOnARow) {
    Scene scene;
    auto* go = scene.CreateObject<RectTransform>("label");
    AsRect(go->transform)->sizeDelta = {440, 100};
    auto* label = go->AddComponent<Text>();
    label->fontSize = 42;
    for (const std::string& name :
         {std::string("Grandmaster of the Falling Blocks Extraordinaire"), std::string("Nguyễn Thị Minh Khai Hoàng"),
          std::string("e\u0301le\u0301gante e\u0301le\u0301phant"), std::string("東京都渋谷区神宮前一丁目二番地"),
          std::string("مرحبا بالعالم من لاعب طويل الاسم"), std::string("🍉🍉🍉🍉🍉🍉🍉🍉🍉🍉🍉🍉🍉🍉"), Repeat("Wide ", 200)})
        for (const int lines : {1, 2}) {
            ShortenToLines(*label, name, lines);
            // The result is copied before the slow cut runs, because its measuring writes every
            // attempt into the same label.
            const std::string fast = label->text;
            const std::string slow = CutOneByOne(name, [&](const std::string& shown) {
                label->text = shown;
                return label->LineCountAt(440) <= lines;
            });
            EXPECT_EQ(fast, slow) << name.substr(0, 40) << " in " << lines;
        }
}

}  // namespace
}  // namespace tessera::testing
