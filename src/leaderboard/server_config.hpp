// Where the leaderboard server is: one base address (a setting) and the endpoints under it,
// how long an exchange with it may take, and how large its reply may be.
#pragma once

#include <cstddef>
#include <string>

namespace tessera {

struct ServerConfig {
    /// Scheme, host and port of the leaderboard server; `--leaderboard URL` replaces it.
    static inline std::string baseAddress = "https://leaderboard.tessera.games:444";
    /// Seconds an exchange may take to connect, and in all; past either it fails like any other
    /// failure (the screen's notice and retries) and its connection is closed. 4 and 8.
    static inline long connectTimeoutSeconds = 4;
    static inline long timeoutSeconds = 8;
    /// Bytes a reply may hold; a larger one fails as an unreachable server does. The scene sets
    /// it; 0 (no limit) until then.
    static inline size_t maxReplyBytes = 0;
    static std::string SERVER_API_GET_TOP() { return baseAddress + "/api/leaderboards/getTop"; }
    static std::string SERVER_API_NEW_GAME() { return baseAddress + "/api/leaderboards/newGame"; }
    static std::string SERVER_API_UPDATE_NAME() { return baseAddress + "/api/leaderboards/updateName"; }
};

}  // namespace tessera
