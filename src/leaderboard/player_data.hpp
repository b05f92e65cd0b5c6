// One row of the leaderboard table: position, name and score labels over a background. The full
// name of a list row is its object's name; the label may show it shortened.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine.hpp"

namespace tessera {

class PlayerData : public Component {
public:
    /// The score the row shows.
    int32_t score = 0;
    /// The own row only: the full name of the last reply.
    std::string userName;
    Text* countTxt = nullptr;
    Text* nameTxt = nullptr;
    Text* scoreTxt = nullptr;
    /// The row's background.
    Image* img = nullptr;
};

}  // namespace tessera
