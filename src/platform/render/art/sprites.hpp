// The game's sprites, drawn in code at start-up: blocks, board cells, the landing shadow, the hint
// marker, the finger, the cup, the crown, the new-best mark, the game-over title and the particle
// sprites. Each takes its size in pixels so that it is drawn at the window's density.
#pragma once

#include "platform/core/math.hpp"
#include "platform/render/bitmap.hpp"

namespace engine::art {

/// A bevelled gem block `px` pixels square (one board cell at `px` pixels per world unit). With a
/// `mark` from 0 to kGemMarks − 1 its face carries that small shape, so that the colour can be told
/// without seeing colour; −1: no mark.
Bitmap DrawBlock(Color base, int px, int mark = -1);
/// Number of marks a block can carry: one per gem colour.
constexpr int kGemMarks = 8;
/// An on/off switch `w` × `h` pixels: a pill in `track` with its knob at the right when `on`.
Bitmap DrawSwitch(int w, int h, bool on, Color track);
/// A focus ring `w` × `h` pixels: a bright rounded outline `thickness` pixels wide.
Bitmap DrawFocusRing(int w, int h, float radius, float thickness, Color color);
/// An empty board cell: a dark inset square, `px` pixels.
Bitmap DrawBoardCell(int px);
/// A landing shadow cell: a flat, light rounded square meant to be tinted and faded, `px` pixels.
Bitmap DrawShadowCell(int px);
/// The hint marker laid over a cell where a piece fits: a glowing outline, `px` pixels.
Bitmap DrawHintMarker(int px);
/// The tutorial's pointing hand, `px` pixels square; the fingertip is at 38 % across, 8 % down.
Bitmap DrawFinger(int px);
/// The trophy cup beside the best score, `px` pixels square.
Bitmap DrawCup(int px);
/// A leaderboard crown, light gray so that a tint gives gold, silver or bronze; `px` wide.
Bitmap DrawCrown(int px);
/// The new-best badge: a star burst behind `label` (a white text image), `px` pixels square.
Bitmap DrawNewBest(int px, const Bitmap& label);
/// The game-over title: `text` (a white text image) with a warm gradient, outline and shadow.
Bitmap DrawTitle(const Bitmap& text);
/// A rounded panel `w` × `h` pixels with a soft vertical gradient and a thin light rim.
Bitmap DrawPanel(int w, int h, float radius, Color top, Color bottom);
/// A round button face in `color`, `px` pixels, for an icon to sit on.
Bitmap DrawRoundButton(Color color, int px);
/// A loading spinner: a ring of dots fading away from the top one, white, `px` pixels square;
/// turned clockwise it spins.
Bitmap DrawSpinner(int px);
/// Particle sprites, white to be tinted: a soft dot, a four-pointed spark and a thin ring.
Bitmap DrawSoftDot(int px);
Bitmap DrawSpark(int px);
Bitmap DrawRing(int px);

}  // namespace engine::art
