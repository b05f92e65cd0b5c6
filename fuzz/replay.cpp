// A game's record as a client sends it to the leaderboard server: decoding never crashes, a
// decoded record encodes to the very text it came from (one spelling a game) and decodes to the
// same record, and playing it back by the shipped rules ends in a game or a reason, never in a
// crash.
#include "rules/replay.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "require.hpp"
#include "rules/game.hpp"
#include "rules/rules.hpp"
#include "rules/shipped_board.hpp"
#include "rules/shipped_rules.hpp"

namespace {

using fuzzing::Require;
namespace rules = tessera::rules;

const rules::Rules& ShippedRules() {
    static const rules::Rules shipped(tessera::rules::ShippedRulesConfig(
        tessera::rules::kBoardRows, tessera::rules::kBoardCols, tessera::rules::kPaletteColours));
    return shipped;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    rules::ReplayError error = rules::ReplayError::None;
    const std::optional<rules::Replay> replay = rules::DecodeReplay(text, &error);
    Require(replay.has_value() == (error == rules::ReplayError::None), "a refusal always has its reason");
    if (!replay) return 0;
    const std::string encoded = rules::EncodeReplay(*replay);
    Require(encoded == text, "only a record's one spelling is read: it encodes to the very text");
    const std::optional<rules::Replay> again = rules::DecodeReplay(encoded);
    Require(again && *again == *replay, "a record encoded again decodes to the same record");
    Require(rules::EncodeReplay(*again) == encoded, "encoding is stable");

    int failedMove = -1;
    const std::optional<rules::Game> game = rules::PlayReplay(ShippedRules(), *replay, &error, &failedMove);
    if (!game) {
        Require(error != rules::ReplayError::None, "a record that does not play back has its reason");
        // A deal that differs is refused before the move that would follow it, which may be
        // one past the record's last.
        Require(failedMove >= -1 && failedMove <= replay->MoveCount(), "the refused move is within the record");
    }
    return 0;
}
