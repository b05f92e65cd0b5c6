// Building the two-colour background quad.
#include "effects/bg_quad_mesh.hpp"

#include "effects/band_quad.hpp"

namespace tessera {

// Builds the coloured quad and gives it to the object's mesh components, adding those that are
// missing.
void BgQuadMesh::Start() {
    auto mesh = std::make_shared<Mesh>(BandQuad(f));
    // Follows BandQuad's vertex order: 0, 1, 2 and 7 lie at y = f or above, 3 to 6 at −f or below.
    mesh->colors = {color0, color0, color0, color1, color1, color1, color1, color0};
    auto* filter = GetComponent<MeshFilter>();
    if (!filter) filter = gameObject->AddComponent<MeshFilter>();
    auto* renderer = GetComponent<MeshRenderer>();
    if (!renderer) renderer = gameObject->AddComponent<MeshRenderer>();
    renderer->sharedMaterial = bgMat;
    filter->mesh = std::move(mesh);
}

}  // namespace tessera
