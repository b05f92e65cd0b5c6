// The table of translations, kept in the order of `Translation`, and the system languages that
// choose them.
#include "leaderboard/leaderboard_texts.hpp"

#include <array>
#include <utility>

namespace tessera {
namespace {

using engine::Vector3;
using Tabs = std::array<int, 3>;

// Scales narrow a label (x) to fit a long word on its tab, or flatten it (y) to fit two lines.
constexpr std::array<LeaderboardTranslation, 17> kTranslations = {{
    {Translation::Vietnamese,
     {"HÔM NAY", "TUẦN NÀY", "MỌI LÚC", "Điểm số", "Xếp hạng", "Bạn", "Ván đã ghi tốt nhất"},
     {}},
    {Translation::Japanese,
     {"今日", "今週", "全て", "スコア", "ランク", "自分", "記録されたベストゲーム"},
     {.tabFontSizes = Tabs{60, 60, 60}}},
    {Translation::Korean,
     {"오늘", "이번 주", "전체", "점수", "위", "나", "기록된 최고 게임"},
     {.tabFontSizes = Tabs{60, 60, 60}, .scoreLabelX = 375}},
    {Translation::Portuguese,
     {"Hoje", "Esta semana", "Todos", "Pontos", "Classif", "você", "Melhor jogo gravado"},
     {.thisWeekScale = Vector3{0.85f, 1, 1}}},
    {Translation::Spanish,
     {"Hoy", "Esta semana", "Todos los\ntiempos", "Puntaje", "Puesto", "tú", "Mejor partida grabada"},
     {.thisWeekScale = Vector3{0.85f, 1, 1}, .allTimeScale = Vector3{1, 0.6f, 1}}},
    {Translation::German,
     {"heute", "diese Woche", "Gesamt", "Punktzahl", "Rang", "Du", "Bestes aufgezeichnetes Spiel"},
     {.thisWeekScale = Vector3{0.9f, 1, 1}}},
    {Translation::Russian,
     {"За сегодня", "За неделю", "За все время", "Счет", "Рейтинг", "вы", "Лучшая записанная игра"},
     {.allTimeScale = Vector3{0.83f, 1, 1}}},
    {Translation::Indonesian,
     {"Hari ini", "Minggu ini", "Semua", "Skor", "Peringkat", "Anda", "Permainan terekam terbaik"},
     {}},
    {Translation::ChineseSimplified, {"今天", "本周", "不限时间", "得分", "", "您", "最佳已记录对局"}, {}},
    {Translation::ChineseTraditional, {"今天", "本週", "不限時間", "分數", "", "你", "最佳已記錄對局"}, {}},
    {Translation::French,
     {"Aujourd'hui", "Cette semaine", "Depuis le\n début", nullptr, "Rang", "Vous", "Meilleure partie enregistrée"},
     {.tabFontSizes = Tabs{44, 47, 47}, .thisWeekScale = Vector3{0.9f, 1, 1}, .allTimeScale = Vector3{1, 0.75f, 1}}},
    {Translation::Thai,
     {"วันนี้", "สัปดาห์นี้", "ตั้งแต่ต้น", "คะแนน", "อันดับ", "คุณ", "เกมที่บันทึกไว้ดีที่สุด"},
     {.tabFontSizes = Tabs{63, 63, 63}}},
    {Translation::Turkish, {"Bugün", "Bu Hafta", "Tümü", "Puan", "Sıra", "Siz", "Kayıtlı en iyi oyun"}, {}},
    {Translation::Italian,
     {"Oggi", "Questa\nsettimana", "generale", "Punteggio", "Posizione", "tu", "Miglior partita registrata"},
     {.thisWeekScale = Vector3{1, 0.63f, 1}}},
    {Translation::Hebrew,
     {"היום", "השבוע", "כל הזמנים", nullptr, nullptr, "את/ה", "המשחק המוקלט הטוב ביותר"},
     {.tabFontSizes = Tabs{52, 52, 52}}},
    {Translation::Arabic, {"اليوم", "هذا الأسبوع", "جميع الأوقات", nullptr, nullptr, "أنت", "أفضل لعبة مسجلة"}, {}},
    {Translation::Hindi, {"आज", "इस हफ़्ते", "हमेशा", "", "", "आप", "सबसे अच्छा रिकॉर्ड किया गया खेल"}, {}},
}};

// Compares each row's translation with its index while compiling. If the Japanese and Korean rows
// were swapped, row 1 would carry number 2 and the result would be false. A row left out fails
// too: the array's last element would be zero-filled and so read as Vietnamese, number 0, at index
// 16.
constexpr bool EachRowAtItsTranslation() {
    for (size_t i = 0; i < kTranslations.size(); ++i)
        if (static_cast<size_t>(kTranslations[i].translation) != i) return false;
    return true;
}
// Stops the build where a misplaced row would otherwise show another language's words. The check
// walks the rows and not the enum, so a translation added at the end of the enum also needs its
// row here and a larger array size.
static_assert(EachRowAtItsTranslation(), "rows are looked up by their translation's number");

// Names the device may report, each matched whole and with its exact case. Several names may share
// a translation, as "Chinese" and "ChineseSimplified" do. The order of the entries does not
// matter, because no name appears twice.
const std::pair<const char*, Translation> kBySystemLanguage[] = {
    {"Arabic", Translation::Arabic},
    {"Chinese", Translation::ChineseSimplified},
    {"ChineseSimplified", Translation::ChineseSimplified},
    {"ChineseTraditional", Translation::ChineseTraditional},
    {"French", Translation::French},
    {"German", Translation::German},
    {"Hebrew", Translation::Hebrew},
    {"Indonesian", Translation::Indonesian},
    {"Italian", Translation::Italian},
    {"Japanese", Translation::Japanese},
    {"Korean", Translation::Korean},
    {"Portuguese", Translation::Portuguese},
    {"Russian", Translation::Russian},
    {"Spanish", Translation::Spanish},
    {"Thai", Translation::Thai},
    {"Turkish", Translation::Turkish},
    {"Vietnamese", Translation::Vietnamese},
};

}  // namespace

// Indexes the table directly, with no search and no range check, so the argument must be one of
// the enumerators: Korean is number 2 and gets the third row. The reference points into a constant
// table and stays valid for the whole run.
const LeaderboardTranslation& TranslationOf(Translation translation) {
    return kTranslations[static_cast<size_t>(translation)];
}

std::optional<Translation> TranslationForLanguage(const std::string& systemLanguage) {
    // The comparison is of the std::string's characters, not of pointers, and a prefix is no
    // match: "ChineseTraditional" passes over the "Chinese" entry and stops at its own.
    for (const auto& [name, translation] : kBySystemLanguage)
        if (systemLanguage == name) return translation;
    // SetLanguage takes this as a sign to leave the scene's labels alone.
    return std::nullopt;
}

}  // namespace tessera
