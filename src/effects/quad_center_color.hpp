// A three-band background quad whose colours come from its material ("_Color0", "_Color1",
// "_Color23", "_Color67"), so that a designer tunes the look on the material alone.
#pragma once

#include <memory>

#include "platform/engine.hpp"

namespace tessera {

/// The height of the quad's middle band.
struct QuadCenterColorSettings {
    /// Half the height of the middle band, as a fraction of the quad; default 0.2.
    float f = 0.2f;
};

class QuadCenterColor : public Component, public QuadCenterColorSettings {
public:
    std::shared_ptr<Material> bgMat;
    /// Vertex colours, by the vertex indices they go to; filled by `SetColor`.
    Color color0, color1, color23, color67, color4, color5;
    /// The mesh built at creation (no vertex colours until `SetColor`).
    std::shared_ptr<Mesh> mesh;

    /// Adds a mesh filter and renderer to the object and builds the quad.
    void Awake() override;
    /// Copies the material's colours into the vertex colours.
    void SetColor();
};

}  // namespace tessera
