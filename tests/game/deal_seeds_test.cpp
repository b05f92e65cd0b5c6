// A handed-out seed deals exactly one game, and the games after it deal as they would have.
#include <gtest/gtest.h>

#include "game/deal_seeds.hpp"

namespace tessera::testing {
namespace {

TEST(DealSeeds, AHandedSeedDealsOneGameAndTheSequenceGoesOnAsWithout) {
    DealSeeds::Init(42);
    const uint64_t first = DealSeeds::Take().seed;
    const uint64_t second = DealSeeds::Take().seed;
    const uint64_t third = DealSeeds::Take().seed;

    // Starting again from the same value replays the same sequence, so the seeds noted above show
    // where this run stands: one own deal, one handed, then the third.
    DealSeeds::Init(42);
    int told = 0;
    DealSeeds::onTaken = [&] { ++told; };
    DealSeeds::Take();
    DealSeeds::Offer(7, "a-ticket");
    DealSeeds::Offer(9, "b-ticket");
    const DealSeeds::Dealt handed = DealSeeds::Take();
    EXPECT_EQ(handed.seed, 9u) << "a later offer replaces one not yet taken";
    EXPECT_EQ(handed.ticket, "b-ticket");
    const DealSeeds::Dealt own = DealSeeds::Take();
    EXPECT_EQ(own.seed, third) << "the sequence moved on while the handed seed dealt";
    EXPECT_NE(own.seed, second);
    EXPECT_TRUE(own.ticket.empty()) << "a handed seed is used once";
    // Three takes make three calls, and the two offers add none.
    EXPECT_EQ(told, 3);
    // The callback holds a reference to the local `told` and would outlive it in the static hook.
    DealSeeds::onTaken = nullptr;
    (void)first;
}

}  // namespace
}  // namespace tessera::testing
