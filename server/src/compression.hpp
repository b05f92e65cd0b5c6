// zlib compression of the kept replays, and reading them back for --check-replay.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tessera::leaderboard {

/// The text as one zlib stream.
std::string Compress(std::string_view text);

/// Whether the bytes open like a zlib stream (the header's check bits hold).
bool LooksCompressed(std::string_view bytes);

/// The text of a zlib stream; none when it is damaged or would inflate past `limit` bytes.
std::optional<std::string> Inflate(std::string_view bytes, std::size_t limit);

}  // namespace tessera::leaderboard
