// The dump's `layout` field: where the board and the key parts of the UI are on the screen, so
// that a script can check that every screen stays whole at any window size.
#pragma once

namespace tessera::scene {

/// Registers `layout`: {"screen": [w, h], "board": box, "parts": [[name, box], ...]}, each box
/// [left, bottom, right, top] in screen pixels (origin bottom left). Parts are the score display,
/// the pause button and panel, the game-over panel's boxes and buttons and the leaderboard card
/// with its trophy and close button, those that show (active, not scaled away); a text's box is
/// the room its letters take (its width, one em high, centred), not its rectangle.
void RegisterLayoutDumpField();

}  // namespace tessera::scene
