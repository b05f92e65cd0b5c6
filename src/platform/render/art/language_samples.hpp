// The leaderboard's labels in every language the game speaks: the texts the art sheet and the
// text tests draw to prove that each script renders, shaped and in the right direction.
#pragma once

#include <array>

namespace engine::art {

struct LanguageSample {
    const char* language;
    /// Tab labels, column headings and the own-row word; an empty text stays empty.
    std::array<const char*, 6> texts;
};

/// Seventeen rows: the sixteen translations chosen by system language, and Hindi.
extern const std::array<LanguageSample, 17> kLanguageSamples;

}  // namespace engine::art
