// Floating score texts.
#include "board/score_ctr.hpp"

namespace tessera {

void ScoreCtr::ShowText(Vector2, int, int, int) {}

}  // namespace tessera
