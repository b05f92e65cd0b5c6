// The seed of a newGame reply is read only in the server's one spelling.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "leaderboard/seed_tickets.hpp"

namespace tessera::testing {
namespace {

TEST(SeedTickets, ReadsOnlyTheServersSpellingOfASeed) {
    const struct {
        std::string text;
        std::optional<uint64_t> seed;
    } cases[] = {
        {"0", 0},
        {"2a", 0x2a},
        {"ffffffffffffffff", 0xffffffffffffffffULL},
        {"", std::nullopt},
        {"1ffffffffffffffff", std::nullopt},
        {"02a", std::nullopt},
        {"2A", std::nullopt},
        {"-1", std::nullopt},
        {"2a ", std::nullopt},
        {"0x2a", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(SeedTickets::ParseSeed(c.text), c.seed) << '"' << c.text << '"';
}

}  // namespace
}  // namespace tessera::testing
