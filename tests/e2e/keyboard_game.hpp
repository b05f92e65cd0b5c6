// Playing through the binary with keys alone: a tray piece picked by its number, its shadow
// steered by the arrows onto a cell and dropped with Enter, and the panels' buttons reached by Tab.
#pragma once

#include <string>

#include "e2e/game_process.hpp"

namespace tessera::testing {

inline bool Holding(const Json& state) { return !state["held"]["slot"].is_null(); }

inline bool ShadowAt(const Json& state, int row, int col) {
    const Json& shadow = state["held"]["shadow"];
    return !shadow.is_null() && shadow[0] == row && shadow[1] == col;
}

// Picks the piece of `slot` with its key and steers its shadow onto (row, col), one arrow at a
// time, as a player would: along the rows first, along the columns where the shadow finds no
// fitting place further up or down; false when the shadow stops short of it.
inline bool SteerTo(GameProcess& game, int slot, int row, int col) {
    game.Send("key " + std::to_string(slot + 1));
    Json state = game.Dump();
    for (int step = 0; step < 32; ++step) {
        const Json& shadow = state["held"]["shadow"];
        if (shadow.is_null()) return false;
        const int r = shadow[0].get<int>(), c = shadow[1].get<int>();
        if (r == row && c == col) return true;
        const char* vertical = r < row ? "key up" : r > row ? "key down" : nullptr;
        const char* horizontal = c < col ? "key right" : c > col ? "key left" : nullptr;
        bool moved = false;
        for (const char* key : {vertical, horizontal}) {
            if (!key) continue;
            game.Send(key);
            const Json next = game.Dump();
            moved = next["held"]["shadow"] != state["held"]["shadow"];
            state = next;
            if (moved) break;
        }
        if (!moved) return false;
    }
    return false;
}

// Tabs to the button named `name` on the panel showing and presses it with Enter.
inline bool PressByKeys(GameProcess& game, const std::string& name) {
    for (int i = 0; i < 40; ++i) {
        game.Send("key tab");
        if (game.Dump()["focus"] == name) {
            game.Send("key enter");
            game.Send("wait 0.1");
            return true;
        }
    }
    return false;
}

}  // namespace tessera::testing
