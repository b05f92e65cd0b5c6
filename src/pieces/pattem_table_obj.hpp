// The piece catalogue asset: the shape of every kind, the weight rows, and the weighted draw of
// a kind. The asset is checked when it is loaded, so a broken table fails at start-up with a
// message naming the faulty row or kind instead of an index error in the middle of a game.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "pieces/pattem_infor.hpp"

namespace tessera {

/// Raised when a catalogue asset breaks one of its rules; the message names the row or kind.
class PattemTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PattemTableObj {
public:
    /// The catalogue: each kind at most once.
    std::vector<PattemInfor> listPattemsInfor;
    /// Weight rows in ascending `Count`, at least one.
    std::vector<LevelData> levelData;

    /// Throws PattemTableError when a kind is listed twice or has no cell, when `levelData` is
    /// empty or out of `Count` order, or when a weight row has a length other than the
    /// catalogue's or a negative weight.
    void Validate() const;

    /// Draws a kind with the weights of the row for set number `score` (1 for the first set).
    Types GetFixedRandomType(int score) const;
    /// The weight row that serves set number `score`: the first whose `Count` exceeds it, else
    /// the last.
    const LevelData& RowFor(int score) const;
    /// An index into `list` drawn by weight, as the deal draws (the game's deal itself draws from
    /// its own stream in the rules); index 0 wins one extra chance out of sum + 1, and an empty
    /// list gives 0.
    static int RandomWeight(std::vector<int32_t> list);
};

}  // namespace tessera
