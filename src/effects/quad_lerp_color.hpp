// A background quad in two halves, colours from its material ("_Color0", "_Color1", "_Color23",
// "_Color67"): the left half is flat across its width, the right half blends from the left
// edge's colours towards `color1` at the corners and `color23` in the middle band.
#pragma once

#include <memory>

#include "platform/engine.hpp"

namespace tessera {

/// The height of the quad's middle band.
struct QuadLerpColorSettings {
    /// Half the height of the middle band, as a fraction of the quad; default 0.25.
    float f = 0.25f;
};

class QuadLerpColor : public Component, public QuadLerpColorSettings {
public:
    std::shared_ptr<Material> bgMat;
    /// Vertex colours, by the vertex indices they go to; filled by `SetColor`.
    Color color0, color1, color23, color67, color4, color5, color8, color9, color10, color11;
    /// The mesh built at creation (no vertex colours until `SetColor`).
    std::shared_ptr<Mesh> mesh;

    /// Adds a mesh filter and renderer to the object and builds the quad.
    void Awake() override;
    /// Copies the material's colours into the vertex colours.
    void SetColor();
};

}  // namespace tessera
