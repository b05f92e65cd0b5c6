// The floating score texts: the points of a move that cleared lines appear in the piece's colour
// at the cleared place and fade out; the texts are pooled.
#pragma once

#include "platform/engine.hpp"

namespace tessera {

class ScoreCtr : public Component {
public:
    /// Shows `score` at world `pos` in the colour of palette entry `IDColor`; `line` is not used.
    void ShowText(Vector2 pos, int score, int line, int IDColor);
};

}  // namespace tessera
