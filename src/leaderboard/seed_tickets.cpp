// Asking the leaderboard server for the next game's seed.
#include "leaderboard/seed_tickets.hpp"

#include <charconv>
#include <string>

#include "game/deal_seeds.hpp"
#include "leaderboard/my_game_utils.hpp"
#include "leaderboard/server_communication.hpp"

namespace tessera {

void SeedTickets::Start() {
    DealSeeds::onTaken = [] { Ask(); };
    // An ask of an earlier start died with its service and will never answer this one.
    asking = false;
    Ask();
}

void SeedTickets::Ask() {
    ServerCommunication* service = ServerCommunication::Instance();
    if (asking || DealSeeds::handed || !service) return;
    asking = true;
    service->NewGame(
        MyGameUtils::DEVICE_ID(),
        [](std::optional<ResponseNewGame> reply) {
            asking = false;
            if (!reply) return;
            if (const std::optional<uint64_t> seed = ParseSeed(reply->seed); seed && !reply->ticket.empty())
                DealSeeds::Offer(*seed, reply->ticket);
        },
        [](const std::string&) { asking = false; });
}

std::optional<uint64_t> SeedTickets::ParseSeed(std::string_view hex) {
    uint64_t seed = 0;
    if (hex.empty() || hex.size() > 16 || (hex.size() > 1 && hex[0] == '0')) return std::nullopt;
    for (const char ch : hex)
        if (!((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f'))) return std::nullopt;
    std::from_chars(hex.data(), hex.data() + hex.size(), seed, 16);
    return seed;
}

}  // namespace tessera
