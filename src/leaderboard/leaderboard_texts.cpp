// Kept in the order of `Translation`.
#include "leaderboard/leaderboard_texts.hpp"

#include <array>
#include <utility>

namespace tessera {
namespace {

const std::array<LeaderboardTexts, 17> kTexts = {{
    {"HÔM NAY", "TUẦN NÀY", "MỌI LÚC", "Điểm số", "Xếp hạng", "Bạn"},
    {"今日", "今週", "全て", "スコア", "ランク", "自分"},
    {"오늘", "이번 주", "전체", "점수", "위", "나"},
    {"Hoje", "Esta semana", "Todos", "Pontos", "Classif", "você"},
    {"Hoy", "Esta semana", "Todos los\ntiempos", "Puntaje", "Puesto", "tú"},
    {"heute", "diese Woche", "Gesamt", "Punktzahl", "Rang", "Du"},
    {"За сегодня", "За неделю", "За все время", "Счет", "Рейтинг", "вы"},
    {"Hari ini", "Minggu ini", "Semua", "Skor", "Peringkat", "Anda"},
    {"今天", "本周", "不限时间", "得分", "", "您"},
    {"今天", "本週", "不限時間", "分數", "", "你"},
    {"Aujourd'hui", "Cette semaine", "Depuis le\n début", nullptr, "Rang", "Vous"},
    {"วันนี้", "สัปดาห์นี้", "ตั้งแต่ต้น", "คะแนน", "อันดับ", "คุณ"},
    {"Bugün", "Bu Hafta", "Tümü", "Puan", "Sıra", "Siz"},
    {"Oggi", "Questa\nsettimana", "generale", "Punteggio", "Posizione", "tu"},
    {"היום", "השבוע", "כל הזמנים", nullptr, nullptr, "את/ה"},
    {"اليوم", "هذا الأسبوع", "جميع الأوقات", nullptr, nullptr, "أنت"},
    {"आज", "इस हफ़्ते", "हमेशा", "", "", "आप"},
}};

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

const LeaderboardTexts& TextsOf(Translation translation) { return kTexts[static_cast<size_t>(translation)]; }

std::optional<Translation> TranslationForLanguage(const std::string& systemLanguage) {
    for (const auto& [name, translation] : kBySystemLanguage)
        if (systemLanguage == name) return translation;
    return std::nullopt;
}

}  // namespace tessera
