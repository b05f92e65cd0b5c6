// Whether what the player sees is the game being played: the board's blocks and their colours,
// the score display, the sets counted and the tray (its pieces, turns, colours and which of them
// are dimmed), each against the rules' game. The end-to-end tests check it after every step;
// the state dump shows it as `viewMatchesGame`.
#pragma once

#include <string>
#include <vector>

namespace tessera {

/// Every way the view differs from the game, one line each; empty when they agree (and before
/// the board has a game).
std::vector<std::string> ViewDifferences();

}  // namespace tessera
