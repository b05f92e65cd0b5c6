// The deal has a stream of its own: a seed plays the same games whether frames are drawn or not
// and at any time scale, and the game's record in the preferences plays back to the game.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/game_process.hpp"
#include "rules/game.hpp"
#include "rules/shipped_rules.hpp"
#include "rules/types.hpp"
#include "scene/scene_values.hpp"

namespace tessera::testing {
namespace {

// Runs the built game in two ways and compares the results with each other and with the rules
// library. `RunGame` plays a whole self-played batch through the shell and returns its standard
// output, while `GameProcess` plays single scripted steps. Both leave a preferences file behind,
// whose record is decoded and replayed by `rules::PlayReplay` without the binary. The file is read
// only after the process that wrote it has ended.
std::string RunGame(const std::string& arguments) {
    const std::string command =
        "SDL_AUDIODRIVER=dummy " + std::string(TESSERA_BINARY) + " --headless " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    for (int ch; (ch = fgetc(pipe)) != EOF;) out.push_back(static_cast<char>(ch));
    EXPECT_EQ(pclose(pipe), 0) << command;
    return out;
}

// Score, moves and sets of each self-played game.
std::vector<std::string> Games(const std::string& flags) {
    // Each call starts on a new preferences file, so a best score or a saved game from an earlier
    // run cannot change the games compared.
    std::istringstream lines(
        RunGame("--autoplay --games 3 --seed 5 --prefs " + GameProcess::ReturningPlayerPrefs() + " " + flags));
    std::vector<std::string> games;
    for (std::string line; std::getline(lines, line);) {
        const Json game = Json::parse(line, nullptr, false);
        // Output that is not JSON parses to a discarded value instead of throwing. Such lines are
        // passed over, as are objects without a score and objects with a `games` entry, which
        // leaves one string for each game.
        if (game.is_discarded() || !game.contains("score") || game.contains("games")) continue;
        games.push_back(game["score"].dump() + " " + game["moves"].dump() + " " + game["sets"].dump());
    }
    return games;
}

TEST(DealStream, ASeedPlaysTheSameGamesDrawnOrNotAtAnyTimeScale) {
    const std::vector<std::string> reference = Games("--timescale 1000");
    // Without this check, runs that printed no games at all would compare equal as empty lists.
    ASSERT_EQ(reference.size(), 3u);
    for (const char* flags : {"--timescale 1000 --no-render", "--timescale 250", "--timescale 37 --no-render"})
        EXPECT_EQ(Games(flags), reference) << flags;
}

const rules::Rules& GameRules() {
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid for every test.
    static const auto rules = rules::ShippedRules(8, 8, scene::SceneValues{}.palette.count);
    return *rules;
}

Json Prefs(const std::string& path) {
    std::ifstream file(path);
    // Parsing does not throw: a missing or broken file gives a discarded value, and the callers'
    // next checks fail on it.
    return Json::parse(file, nullptr, false);
}

TEST(DealStream, TheBestGamesRecordPlaysBackToTheBestScore) {
    const std::string prefs = GameProcess::ReturningPlayerPrefs();
    RunGame("--autoplay --games 2 --seed 9 --timescale 1000 --no-render --prefs " + prefs);
    const Json stored = Prefs(prefs);
    ASSERT_TRUE(stored.contains("bestreplay")) << stored.dump();
    const std::optional<rules::Replay> replay = rules::DecodeReplay(stored["bestreplay"].get<std::string>());
    ASSERT_TRUE(replay);
    const std::optional<rules::Game> game = rules::PlayReplay(GameRules(), *replay);
    ASSERT_TRUE(game);
    // Two games were played but one record is kept, so its replay has to reach the higher score,
    // not merely the last one.
    EXPECT_EQ(game->score, stored["best"].get<int>());
    EXPECT_TRUE(game->over);
}

TEST(DealStream, ASavedGameComesBackWithItsRecordAndPlaysOn) {
    const std::string prefs = GameProcess::ReturningPlayerPrefs();
    // Declared outside the block because the block's end destroys the first `GameProcess`, which
    // quits the game and waits for it to exit. Only then is the file read and a second process
    // started on it.
    Json before;
    {
        GameProcess game(3, prefs);
        game.Send("wait 1");
        game.Send("drag 0 0 0");
        game.Send("wait 1");
        before = game.Dump();
        game.Send("app-pause");
    }
    const Json stored = Prefs(prefs);
    ASSERT_EQ(stored["continue"], 1);
    const std::optional<rules::Replay> replay = rules::DecodeReplay(stored["replay"].get<std::string>());
    ASSERT_TRUE(replay) << stored["replay"];
    const std::optional<rules::Game> played = rules::PlayReplay(GameRules(), *replay);
    ASSERT_TRUE(played);
    EXPECT_EQ(played->score, before["score"].get<int>());

    GameProcess again(3, prefs);
    again.Send("wait 1");
    const Json after = again.Dump();
    EXPECT_EQ(after["board"], before["board"]);
    EXPECT_EQ(after["score"], before["score"]);
    // The restored game keeps its deal: played on, its next set is the one its record's seed gives.
    rules::Game next = *played;
    for (int slot = 0; slot < rules::kSlots && !next.over; ++slot)
        if (const std::optional<rules::Cell> at = next.FirstFit(slot)) {
            ASSERT_EQ(next.Apply({slot, at->r, at->c}), rules::Refusal::None);
            again.Send("drag " + std::to_string(slot) + " " + std::to_string(at->r) + " " + std::to_string(at->c));
            again.Send("wait 1");
        }
    const Json tray = again.Dump()["tray"];
    // One more set than at the save proves that the old set was played out. Otherwise the loop
    // below would compare the pieces left over from it, not a new deal.
    ASSERT_EQ(next.count, played->count + 1);
    for (int slot = 0; slot < rules::kSlots; ++slot)
        EXPECT_EQ(tray[slot]["type"],
                  std::string(TypeName(static_cast<Types>(next.tray[static_cast<size_t>(slot)].kind))));
}

}  // namespace
}  // namespace tessera::testing
