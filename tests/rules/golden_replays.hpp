// Golden replays: games of the shipped rules with their exact scores and final boards, and the first
// sets a few seeds deal, pinned as written by the rules at replay version 1. The rules' suite and
// the leaderboard server's both play them; a change that makes any of them fail changes what a
// stored replay means, and must come with a new replay version instead (src/rules/README.md).
// Never edit an entry: add entries for a new version beside these.
#pragma once

#include <cstdint>
#include <string_view>

namespace tessera::rules::golden {

struct GoldenReplay {
    std::string_view name;
    std::string_view text;
    int score;
    int moves;
    bool over;
    /// The final board, row 0 first, rows parted by '/': '.' empty, a digit the block's colour.
    std::string_view board;
};

inline constexpr GoldenReplay kReplays[] = {
    // Five first-fit moves: a game still going on, as a report may send one.
    {"short", "1.8x8.5eed0001.N.NHH0A1E2O/AHN0F1T", 16, 5, false,
     "6667710./6662700./..22..../......../......../......../......../........"},
    // A long game played for points, many lines cleared, to its end.
    {"long",
     "1.8x8.5eed0002.N.JHE0B1D2H/EEI2U1P0A/MID0C1Z2B/JOF240L1G/HAJ2c0e1A/CFD0q2b1C/AFD0H1A2E/AAL2L0G1H/FOF0A1G2B/"
     "KPF2U0w1b/OFE0W1b2j/LFA1f0i2F/JPB0V1Y2l/KDI03281p/BAI1K0A2p/LNL1B0y2a/GIH0h1M2B/EBB0H1j2t/BHE2G0F1S/IJK2d0u15/"
     "FCP0A",
     460, 61, true, "5555644./0054744./.55....4/3.572111/..5221.5/6.622177/0003..7./.0..7.7."},
    // A game begun on the tutorial's third board, played for points to its end.
    {"tutorial",
     "1.8x8.5eed0003.T.1b/AFD1A2M0F/EAP2S0G1H/KAA0T1A2B/ALH1Z0X2F/LND1i0d2e/BPE0Q2X1R/DHP2d1e0C/AHK0P2Y1O/BFB1H0B2D/"
     "DOM1V2M08/IFF0U1u2c/EIP1K0q2i/JCE0L2H",
     348, 39, true, ".5473666/......../..433.4./44..5.46/.702514./.00.5.4./.0..5.../........"},
    // A whole game of the rules' own self-play move (first fit), to its end.
    {"firstfit", "1.8x8.5eed0004.N.PPA0A1C2E/HLL0G1Z2b/ELJ0X1l2n/EJI0g1q2r/HDC011i", 77, 14, true,
     "556.700./.55.6.0./.11.2333/112.4.5./......../677.045./67..11../.....1.."},
    // The best game the game's self-play wrote (--autoplay --games 4 --seed 1234), as the game sends it.
    {"selfplay",
     "1.8x8.97c7a1364df06524.N.INF0R1M2d/IDP0G1S2Y/EBI0a1e2Y/OBN0a1c2f/IDM0f1I2E/OAK0L1F2I/DKD0H1V2B/JHH0P1K2E/"
     "EKA0H1B2A/LJD0b1O2I/IPN0G1T2R/LJA0i1p2A/EJH0D1k2Y/OPF0l1d2f/BMP0S2a",
     331, 44, true, "411555.2/.1100.72/5533..../.55...../....0011/1322.644/333...../........"},
};

/// The first three sets an empty board is dealt from `seed`, dealt one after the other without a
/// move: each piece as kind/turns/colour.
struct GoldenDeal {
    uint64_t seed;
    std::string_view sets[3];
};

inline constexpr GoldenDeal kDeals[] = {
    {0x1ull, {"I2/2/5,L0/0/6,I1/0/7", "I1/3/0,New2/3/1,L0/3/2", "L1/0/3,L0/1/4,New2/0/5"}},
    {0x2ull, {"T0/2/0,O1/0/1,T0/2/2", "O1/0/3,L0/1/4,T0/2/5", "New4/2/6,New4/2/7,O0/0/0"}},
    {0x9e3779b97f4a7c15ull, {"New2/3/2,I0/0/3,O0/0/4", "L0/3/5,L0/1/6,New4/1/7", "L1/2/0,O1/0/1,I2/3/2"}},
    {0xffffffffffffffffull, {"T0/2/4,I2/2/5,T0/1/6", "T0/1/7,L0/0/0,L0/1/1", "I2/0/2,O1/0/3,T0/1/4"}},
};

}  // namespace tessera::rules::golden
