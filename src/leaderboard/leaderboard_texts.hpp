// The leaderboard's languages, one row each: its six labels, what it changes in the screen's
// layout so that its longer words fit, and which translation a device's system language gets.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/core/math.hpp"

namespace tessera {

enum class Translation {
    Vietnamese,
    Japanese,
    Korean,
    Portuguese,
    Spanish,
    German,
    Russian,
    Indonesian,
    ChineseSimplified,
    ChineseTraditional,
    French,
    Thai,
    Turkish,
    Italian,
    Hebrew,
    Arabic,
    Hindi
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
    /// The note on the own row when its score is the best recorded game's, below the best.
    const char* recorded;
};

/// What a translation changes in the scene's tab labels and score heading; an absent value
/// leaves the scene's.
struct LeaderboardLayout {
    /// Font sizes of the today, this-week and all-time labels, in points.
    std::optional<std::array<int, 3>> tabFontSizes = std::nullopt;
    /// Local scales of the this-week and all-time labels.
    std::optional<engine::Vector3> thisWeekScale = std::nullopt;
    std::optional<engine::Vector3> allTimeScale = std::nullopt;
    /// Anchored y of the three tab labels; x stays.
    std::optional<float> tabY = std::nullopt;
    /// Anchored x of the score heading; y stays.
    std::optional<float> scoreLabelX = std::nullopt;
};

/// One row of the table: a translation, its labels and what it changes in their layout.
struct LeaderboardTranslation {
    Translation translation;
    LeaderboardTexts texts;
    LeaderboardLayout layout;
};

const LeaderboardTranslation& TranslationOf(Translation translation);
/// The translation for a system language name ("Vietnamese", "ChineseSimplified", …); none for
/// English and every language without one. Hindi is never chosen this way.
std::optional<Translation> TranslationForLanguage(const std::string& systemLanguage);

}  // namespace tessera
