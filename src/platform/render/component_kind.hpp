// What a component is, among the kinds that drawing and the UI's pointer pass ask about every
// frame. Found by casts once per dynamic type and remembered, so that walking the scene and the
// canvases each frame costs a table lookup per component instead of a chain of casts.
#pragma once

#include <cstdint>

#include "platform/core/game_object.hpp"

namespace engine {

namespace kind {
enum : uint32_t {
    Renderer = 1u << 0,
    SpriteRenderer = 1u << 1,
    MeshRenderer = 1u << 2,
    ParticleSystemRenderer = 1u << 3,
    TextMesh = 1u << 4,
    MeshFilter = 1u << 5,
    ParticleSystem = 1u << 6,
    Graphic = 1u << 7,
    Image = 1u << 8,
    Text = 1u << 9,
    Canvas = 1u << 10,
    CanvasGroup = 1u << 11,
    RectMask = 1u << 12,
    Button = 1u << 13,
    InputField = 1u << 14,
};
}  // namespace kind

/// The `kind` flags `c` answers to (a text is a graphic too).
uint32_t KindOf(const Component& c);

/// The first component on `go` of kind `flag`, as `T` (the class that flag names), or null.
template <class T>
T* FirstOfKind(const GameObject& go, uint32_t flag) {
    for (const auto& c : go.components())
        if (KindOf(*c) & flag) return static_cast<T*>(c.get());
    return nullptr;
}

}  // namespace engine
