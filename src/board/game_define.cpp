// The score table is the rules' own: clearing several lines at once is worth much more than one
// at a time.
#include "board/game_define.hpp"

#include "rules/rules.hpp"

namespace tessera {

int GameDefine::GetScore(int numberLine) { return rules::Rules::LinePoints(numberLine); }

}  // namespace tessera
