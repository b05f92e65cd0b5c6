// Vertex and index tables of the background quads. Every triangle winds the same way as the
// first, 0-1-7 (clockwise with y up).
#include "effects/band_quad.hpp"

namespace tessera {

Mesh BandQuad(float f) {
    Mesh m;
    m.vertices = {{-0.5f, 0.5f}, {0.5f, 0.5f},   {0.5f, f},   {0.5f, -f},
                  {0.5f, -0.5f}, {-0.5f, -0.5f}, {-0.5f, -f}, {-0.5f, f}};
    m.triangles = {0, 1, 7, 7, 1, 2, 7, 2, 6, 6, 2, 3, 6, 3, 5, 5, 3, 4};
    return m;
}

Mesh SplitBandQuad(float f) {
    Mesh m = BandQuad(f);
    m.vertices.insert(m.vertices.end(), {{0, 0.5f}, {0, f}, {0, -f}, {0, -0.5f}});
    m.triangles = {0, 8, 7, 7, 8, 9, 7, 9, 6,  6,  9, 10, 6,  10, 5,  5,  10, 11,
                   8, 1, 9, 9, 1, 2, 9, 2, 10, 10, 2, 3,  10, 3,  11, 11, 3,  4};
    return m;
}

}  // namespace tessera
