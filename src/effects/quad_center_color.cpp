// Building and colouring the three-band quad: the left edge runs `color0` (top) to `color67`
// (middle band) to `color5`, the right edge `color1` to `color23` to `color4`.
#include "effects/quad_center_color.hpp"

#include "effects/band_quad.hpp"

namespace tessera {

void QuadCenterColor::Awake() {
    auto* filter = gameObject->AddComponent<MeshFilter>();
    auto* renderer = gameObject->AddComponent<MeshRenderer>();
    mesh = std::make_shared<Mesh>(BandQuad(f));
    renderer->sharedMaterial = bgMat;
    filter->mesh = mesh;
}

void QuadCenterColor::SetColor() {
    if (!bgMat) return;
    color0 = bgMat->GetColor("_Color0");
    color1 = bgMat->GetColor("_Color1");
    color23 = bgMat->GetColor("_Color23");
    color67 = bgMat->GetColor("_Color67");
    color4 = color1;
    color5 = color0;
    mesh->colors = {color0, color1, color23, color23, color4, color5, color67, color67};
}

}  // namespace tessera
