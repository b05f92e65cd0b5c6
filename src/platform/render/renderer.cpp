// A renderer's own material is made once and kept, as the shared one may be reused by others.
#include "renderer.hpp"

namespace engine {

Material* Renderer::material() {
    if (!ownMaterial_) {
        sharedMaterial = sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
        ownMaterial_ = true;
    }
    return sharedMaterial.get();
}

}  // namespace engine
