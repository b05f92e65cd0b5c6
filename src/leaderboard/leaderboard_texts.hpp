// The leaderboard's six labels in each language it speaks, and which of them a device's system
// language gets.
#pragma once

#include <optional>
#include <string>

namespace tessera {

enum class Translation {
    Vietnamese, Japanese, Korean, Portuguese, Spanish, German, Russian, Indonesian, ChineseSimplified,
    ChineseTraditional, French, Thai, Turkish, Italian, Hebrew, Arabic, Hindi
};

/// One translation of the labels; a null text leaves the scene's text as it is, an empty one
/// empties the label. "\n" breaks a line.
struct LeaderboardTexts {
    const char* today;
    const char* thisWeek;
    const char* allTime;
    const char* score;
    const char* rank;
    /// The word in brackets before the player's own name.
    const char* you;
};

const LeaderboardTexts& TextsOf(Translation translation);
/// The translation for a system language name ("Vietnamese", "ChineseSimplified", …); none for
/// English and every language without one. Hindi is never chosen this way.
std::optional<Translation> TranslationForLanguage(const std::string& systemLanguage);

}  // namespace tessera
