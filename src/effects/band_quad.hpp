// The unit quad the background components colour: x and y from −0.5 to 0.5 at z = 0, cut into
// a top, a middle and a bottom band at y = ±f, so that per-vertex colours make a flat top, a
// vertical gradient in the middle and a flat bottom.
#pragma once

#include "platform/engine.hpp"

namespace tessera {

/// Eight vertices (corners and the band edges on both sides, clockwise from the top left) and
/// 18 indices: the top, middle and bottom bands. No colours.
Mesh BandQuad(float f);
/// The eight vertices of `BandQuad` and four more on the centre line (top, both band edges,
/// bottom), with 36 indices: the left half's three bands, then the right half's. No colours.
Mesh SplitBandQuad(float f);

}  // namespace tessera
