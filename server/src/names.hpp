// Display names: the default a new device gets and the checks a chosen name must pass.
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace tessera::leaderboard {

/// Longest accepted display name, in Unicode code points.
inline constexpr std::size_t kMaxNameLength = 24;

/// A checked name, or why the name was refused (a sentence for the reply's message).
struct NameCheck {
  bool ok = false;
  std::string name;    ///< the trimmed name when ok
  std::string reason;  ///< why not, when !ok
};

/// Trims white space from both ends and checks the rest: 1 to kMaxNameLength code points of
/// valid UTF-8 with at least one visible character, and without control characters, text
/// direction controls or other format characters (a zero-width joiner or non-joiner between two
/// characters is kept).
NameCheck CheckName(std::string_view raw);

/// "Player" followed by four random decimal digits, e.g. "Player0427".
std::string DefaultPlayerName();

}  // namespace tessera::leaderboard
