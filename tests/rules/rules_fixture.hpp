// A small catalogue for the rules' own tests, and boards drawn as text.
#pragma once

#include <string>
#include <vector>

#include "rules/game.hpp"

namespace tessera::rules::test {

// Kinds: 0 a single cell, 1 a bar of three along a row, 2 an L of three, 3 a 3 × 3 square (the
// kind never dealt three at once), 4 a plus and 5 a 2 × 2 square, which never turn.
inline RulesConfig SmallConfig(int rows = 8, int cols = 8) {
    RulesConfig config;
    config.rows = rows;
    config.cols = cols;
    config.paletteSize = 6;
    config.kinds = {
        {0, {{0, 0}}, false},
        {1, {{0, 0}, {0, 1}, {0, 2}}, true},
        {2, {{0, 0}, {0, 1}, {1, 0}}, true},
        {3, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}, true},
        {4, {{0, 1}, {1, 0}, {1, 1}, {1, 2}, {2, 1}}, false},
        {5, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}, false},
    };
    config.weights = {{3, {4, 3, 3, 2, 1, 2}}, {1000, {1, 3, 3, 4, 2, 2}}};
    config.refusedTriple = 3;
    config.tutorial = {{{1, 0}, {1, 1}, {5, 0}}};
    return config;
}

/// A board from rows drawn top row first: '.' empty, a digit a block of that colour.
inline Board Draw(const Board& empty, const std::vector<std::string>& topFirst) {
    Board board = empty;
    for (size_t i = 0; i < topFirst.size(); ++i) {
        const int r = static_cast<int>(topFirst.size() - 1 - i);
        for (int c = 0; c < static_cast<int>(topFirst[i].size()); ++c)
            if (topFirst[i][static_cast<size_t>(c)] != '.') board.Put(r, c, topFirst[i][static_cast<size_t>(c)] - '0');
    }
    return board;
}

}  // namespace tessera::rules::test
