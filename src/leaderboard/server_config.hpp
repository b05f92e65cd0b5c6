// Where the leaderboard server is: one base address (a setting) and the two endpoints under it.
#pragma once

#include <string>

namespace tessera {

struct ServerConfig {
    /// Scheme, host and port of the leaderboard server; `--leaderboard URL` replaces it.
    static inline std::string baseAddress = "https://leaderboard.tessera.games:444";
    static std::string SERVER_API_GET_TOP() { return baseAddress + "/api/leaderboards/getTop"; }
    static std::string SERVER_API_UPDATE_NAME() { return baseAddress + "/api/leaderboards/updateName"; }
};

}  // namespace tessera
