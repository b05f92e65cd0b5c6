// Building and colouring the two-half quad; the centre line repeats the left edge's colours.
#include "effects/quad_lerp_color.hpp"

#include "effects/band_quad.hpp"

namespace tessera {

void QuadLerpColor::Awake() {
    auto* filter = gameObject->AddComponent<MeshFilter>();
    auto* renderer = gameObject->AddComponent<MeshRenderer>();
    mesh = std::make_shared<Mesh>(SplitBandQuad(f));
    renderer->sharedMaterial = bgMat;
    filter->mesh = mesh;
}

// `Awake` must have built the mesh before this runs with a material; without one, the colours stay
// as they were.
void QuadLerpColor::SetColor() {
    if (!bgMat) return;
    color0 = bgMat->GetColor("_Color0");
    color1 = bgMat->GetColor("_Color1");
    color23 = bgMat->GetColor("_Color23");
    color67 = bgMat->GetColor("_Color67");
    color5 = color8 = color11 = color0;
    color4 = color1;
    color9 = color10 = color67;
    // The order must match the vertices of `SplitBandQuad`: 0–7 go clockwise round the edge from
    // the top left, 8–11 down the centre line.
    mesh->colors = {color0,  color1,  color23, color23, color4,  color5,
                    color67, color67, color8,  color9,  color10, color11};
}

}  // namespace tessera
