// Width from the camera's aspect, height kept in the sprite's proportions.
#include "flow/bg_scale.hpp"

namespace tessera {

void BgScale::Start() {
    const Camera* camera = Camera::main();
    const float h = camera->orthographicSize;
    const Vector2 size = GetComponent<SpriteRenderer>()->sprite->worldSize();
    transform()->localScale = {2 * h * camera->aspect(), 2 * h * size.x / size.y, 1};
}

}  // namespace tessera
