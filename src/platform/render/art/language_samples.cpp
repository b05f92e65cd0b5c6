// Labels as the leaderboard shows them; "\n" is a line break.
#include "language_samples.hpp"

namespace engine::art {

// The position of a text gives its meaning, the same in each row: 0 to 2 are the tab labels, 3 and
// 4 the column headings, 5 the own-row word. An empty string therefore holds its place; dropping
// the one in ChineseSimplified would move "您" from 5 to 4. The row count must match the
// declaration in the header, and a row left out without lowering it would leave null pointers at
// the end.
const std::array<LanguageSample, 17> kLanguageSamples = {{
    {"Vietnamese", {"HÔM NAY", "TUẦN NÀY", "MỌI LÚC", "Điểm số", "Xếp hạng", "Bạn"}},
    {"Japanese", {"今日", "今週", "全て", "スコア", "ランク", "自分"}},
    {"Korean", {"오늘", "이번 주", "전체", "점수", "위", "나"}},
    {"Portuguese", {"Hoje", "Esta semana", "Todos", "Pontos", "Classif", "você"}},
    {"Spanish", {"Hoy", "Esta semana", "Todos los\ntiempos", "Puntaje", "Puesto", "tú"}},
    {"German", {"heute", "diese Woche", "Gesamt", "Punktzahl", "Rang", "Du"}},
    {"Russian", {"За сегодня", "За неделю", "За все время", "Счет", "Рейтинг", "вы"}},
    {"Indonesian", {"Hari ini", "Minggu ini", "Semua", "Skor", "Peringkat", "Anda"}},
    {"ChineseSimplified", {"今天", "本周", "不限时间", "得分", "", "您"}},
    {"ChineseTraditional", {"今天", "本週", "不限時間", "分數", "", "你"}},
    {"French", {"Aujourd'hui", "Cette semaine", "Depuis le\n début", "", "Rang", "Vous"}},
    {"Thai", {"วันนี้", "สัปดาห์นี้", "ตั้งแต่ต้น", "คะแนน", "อันดับ", "คุณ"}},
    {"Turkish", {"Bugün", "Bu Hafta", "Tümü", "Puan", "Sıra", "Siz"}},
    {"Italian", {"Oggi", "Questa\nsettimana", "generale", "Punteggio", "Posizione", "tu"}},
    {"Hebrew", {"היום", "השבוע", "כל הזמנים", "", "", "את/ה"}},
    {"Arabic", {"اليوم", "هذا الأسبوع", "جميع الأوقات", "", "", "أنت"}},
    {"Hindi", {"आज", "इस हफ़्ते", "हमेशा", "", "", "आप"}},
}};

}  // namespace engine::art
