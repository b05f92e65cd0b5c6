// Replays: the text, playing it back to the same game, and every way a replay can be refused.
#include <gtest/gtest.h>

#include "rules_fixture.hpp"

namespace tessera::rules {
namespace {

// Plays the first piece that fits on its first place until the game ends or `moves` are made.
Game SelfPlay(const Rules& rules, uint64_t seed, int moves, Start start = Start::Empty) {
    Game game(rules, seed, start);
    // A tutorial start already has its tray laid out, and dealing here would replace it. An empty
    // start has no set until this call.
    if (start == Start::Empty) game.DealSet();
    for (int m = 0; m < moves && !game.over; ++m) EXPECT_EQ(PlayFirstFit(game), Refusal::None);
    return game;
}

TEST(RulesReplay, SelfPlayedGamesPlayBackToTheSameGame) {
    const Rules rules(test::SmallConfig());
    for (uint64_t seed = 0; seed < 200; ++seed) {
        // Every fifth seed, 40 of the 200, begins from the tutorial board, so both kinds of start
        // go through the text. The cap of 1000 moves keeps the loop finite.
        const Game played = SelfPlay(rules, seed * 7919, 1000, seed % 5 ? Start::Empty : Start::Tutorial);
        const std::string text = EncodeReplay(played.record());
        ReplayError error;
        const std::optional<Replay> decoded = DecodeReplay(text, &error);
        ASSERT_TRUE(decoded) << ReplayErrorText(error) << ": " << text;
        // Comparing the records before playing them back separates a fault in the text from one in
        // the playback.
        ASSERT_EQ(*decoded, played.record());
        const std::optional<Game> again = PlayReplay(rules, *decoded, &error);
        ASSERT_TRUE(again) << ReplayErrorText(error);
        EXPECT_TRUE(again->SameState(played)) << "seed " << seed;
        EXPECT_EQ(again->score, played.score);
    }
}

TEST(RulesReplay, AGameStillGoingOnPlaysBackToo) {
    const Rules rules(test::SmallConfig());
    // With three pieces to a set, 0 stops right after the first deal, 1 and 2 leave a tray partly
    // played, 3 stops just after the second set is dealt, and 4 is one move into it.
    for (int moves : {0, 1, 2, 3, 4}) {
        const Game played = SelfPlay(rules, 42, moves);
        const std::optional<Game> again = PlayReplay(rules, *DecodeReplay(EncodeReplay(played.record())));
        ASSERT_TRUE(again) << moves;
        EXPECT_TRUE(again->SameState(played)) << moves;
    }
    // Unlike the games above, this one never had a set dealt, so its record has neither sets nor
    // moves and must still play back.
    const Game fresh(rules, 8);
    const std::optional<Game> again = PlayReplay(rules, *DecodeReplay(EncodeReplay(fresh.record())));
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->SameState(fresh));
}

TEST(RulesReplay, TextIsCompact) {
    const Rules rules(test::SmallConfig());
    const Game played = SelfPlay(rules, 3, 60);
    const std::string text = EncodeReplay(played.record());
    EXPECT_EQ(text.rfind("2.8x8.", 0), 0u) << text;
    // Three characters a move (slot, cell and a time under 3.2 s), four a set (three kinds and a
    // separator), and a short header.
    EXPECT_LE(text.size(),
              40 + 3 * static_cast<size_t>(played.record().MoveCount()) + 4 * static_cast<size_t>(played.count));
}

// Each move's time since the one before rides with it, one character below 3.2 s; the ticket
// the seed came with is kept whole.
TEST(RulesReplay, TimesAndTicketRoundTrip) {
    const Rules rules(test::SmallConfig());
    Game game(rules, 5);
    game.SetRecordVersion(2, "18d3c2-0f9a");
    game.DealSet();
    const std::vector<int> times = {0, 31, 32, 1023, 1024, Replay::kMaxTenths, 7};
    for (const int tenths : times) ASSERT_EQ(PlayFirstFit(game, tenths), Refusal::None);
    const std::string text = EncodeReplay(game.record());
    EXPECT_NE(text.find(".18d3c2-0f9a."), std::string::npos) << text;
    const std::optional<Replay> decoded = DecodeReplay(text);
    ASSERT_TRUE(decoded) << text;
    EXPECT_EQ(*decoded, game.record());
    EXPECT_EQ(decoded->TotalTenths(), 0 + 31 + 32 + 1023 + 1024 + int64_t{Replay::kMaxTenths} + 7);
    const std::optional<Game> again = PlayReplay(rules, *decoded);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->record(), game.record());
}

// Records from before moves were timed are read and played as they always were.
TEST(RulesReplay, VersionOneRecordsStillPlayBack) {
    const Rules rules(test::SmallConfig());
    for (uint64_t seed = 0; seed < 50; ++seed) {
        Game game(rules, seed * 31);
        game.SetRecordVersion(1);
        game.DealSet();
        while (!game.over && PlayFirstFit(game) == Refusal::None) {}
        const std::string text = EncodeReplay(game.record());
        ASSERT_EQ(text.rfind("1.8x8.", 0), 0u) << text;
        const std::optional<Replay> decoded = DecodeReplay(text);
        ASSERT_TRUE(decoded) << text;
        EXPECT_EQ(decoded->version, 1);
        const std::optional<Game> again = PlayReplay(rules, *decoded);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->score, game.score);
        EXPECT_EQ(EncodeReplay(again->record()), text);
    }
}

TEST(RulesReplay, RefusedTextsAndGamesSayWhy) {
    const Rules rules(test::SmallConfig());
    const Game played = SelfPlay(rules, 17, 12);
    const std::string good = EncodeReplay(played.record());
    const size_t body = good.rfind('.') + 1;
    std::string badMove = good;
    badMove[body + 4] = badMove[body + 4] == 'A' ? 'B' : 'A';  // the first move lands elsewhere
    std::string badKind = good;
    badKind[body] = badKind[body] == 'A' ? 'B' : 'A';  // the first set's first kind
    std::string overlap = good;
    overlap.insert(body + 3, overlap.substr(body + 3, 3));  // the first move, with its time, twice
    struct Case {
        const char* name;
        std::string text;
        ReplayError error;
    };
    // "2" is appended to, not added: g++ 12 at -O3 warns falsely of an overlapping copy
    // (-Wrestrict) in `const char* + std::string&&`.
    const std::vector<Case> cases = {
        {"empty text", "", ReplayError::Malformed},
        {"not a replay", "hello", ReplayError::Malformed},
        {"future version", std::string("3").append(good, 1), ReplayError::UnknownVersion},
        {"missing field", good.substr(0, body - 3), ReplayError::Malformed},
        {"odd body", good + "0", ReplayError::Malformed},
        {"slot out of range", good.substr(0, body + 3) + "7A", ReplayError::Malformed},
        {"cell out of range", "1.2x2.1.N.AAA0Z", ReplayError::Malformed},
        {"a move without its time", good.substr(0, body + 5), ReplayError::Malformed},
        {"a time with a needless digit", "2.8x8.1.N..AAA0AgA", ReplayError::Malformed},
        {"a time that runs out", "2.8x8.1.N..AAA0A_", ReplayError::Malformed},
        {"a time past the limit", "2.8x8.1.N..AAA0A______B", ReplayError::Malformed},
        {"a ticket with a capital", "2.8x8.1.N.Ab.", ReplayError::Malformed},
        {"bad seed", "1.8x8.xyz.N.", ReplayError::Malformed},
        {"bad start", "1.8x8.1.Q.", ReplayError::Malformed},
        {"other board size", "1.9x7.1.N.", ReplayError::BoardSize},
        {"board too large", "1.9x9.1.N.", ReplayError::Malformed},
        {"sides whose product wraps to nothing", "1.65536x65536.1.N.", ReplayError::Malformed},
        {"sides whose product wraps to a board", "1.4x1073741826.1.N.", ReplayError::Malformed},
        {"move elsewhere", badMove, ReplayError::IllegalMove},
        {"first kind changed", badKind, ReplayError::DealMismatch},
        {"a move played twice", overlap, ReplayError::IllegalMove},
        // One spelling per game, so that the same game always has the same text.
        {"version 02", "0" + good, ReplayError::Malformed},
        {"board 08x08", "2.08x08" + good.substr(5), ReplayError::Malformed},
        {"zero-padded seed", "2.8x8.0" + good.substr(6), ReplayError::Malformed},
        {"upper-case seed", "1.8x8.AB.N.", ReplayError::Malformed},
        {"a trailing separator", good + "/", ReplayError::Malformed},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        ReplayError error = ReplayError::None;
        const std::optional<Replay> decoded = DecodeReplay(t.text, &error);
        if (decoded) PlayReplay(rules, *decoded, &error);
        EXPECT_EQ(error, t.error) << ReplayErrorText(error) << " for " << t.text;
    }
}

}  // namespace
}  // namespace tessera::rules
