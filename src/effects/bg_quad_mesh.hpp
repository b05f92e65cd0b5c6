// The background behind the board: a unit quad, flat `color0` at the top, flat `color1` at the
// bottom and a vertical gradient between them across the middle band. Its transform stretches it
// over the view. Built once, it never changes, so the renderer draws it from a cached picture.
#pragma once

#include <memory>

#include "platform/engine.hpp"

namespace tessera {

/// The gradient's colours and the height of its band.
struct BgQuadMeshSettings {
    /// Top and bottom colours.
    Color color0 = Color::white();
    Color color1 = Color::white();
    /// Half the height of the middle band, as a fraction of the quad (0–0.5); default 0.2.
    float f = 0.2f;
};

class BgQuadMesh : public Component, public BgQuadMeshSettings {
public:
    /// The material the quad is drawn with (null: plain vertex colours).
    std::shared_ptr<Material> bgMat;

    /// Builds the mesh and hands it, with `bgMat`, to the object's mesh filter and renderer.
    void Start() override;
};

}  // namespace tessera
