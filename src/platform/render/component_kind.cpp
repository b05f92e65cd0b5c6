// One table per thread, keyed by the type's identity.
#include "component_kind.hpp"

#include <array>
#include <cstddef>
#include <typeinfo>

#include "mesh.hpp"
#include "particle_system.hpp"
#include "sprite_renderer.hpp"
#include "text_mesh.hpp"
#include "ui/button.hpp"
#include "ui/canvas.hpp"
#include "ui/graphic.hpp"
#include "ui/input_field.hpp"
#include "ui/rect_mask.hpp"

namespace engine {
namespace {

template <class T>
uint32_t Flag(const Component& c, uint32_t flag) {
    return dynamic_cast<const T*>(&c) ? flag : 0;
}

uint32_t Classify(const Component& c) {
    return Flag<Renderer>(c, kind::Renderer) | Flag<SpriteRenderer>(c, kind::SpriteRenderer) |
           Flag<MeshRenderer>(c, kind::MeshRenderer) | Flag<ParticleSystemRenderer>(c, kind::ParticleSystemRenderer) |
           Flag<TextMesh>(c, kind::TextMesh) | Flag<MeshFilter>(c, kind::MeshFilter) |
           Flag<ParticleSystem>(c, kind::ParticleSystem) | Flag<Graphic>(c, kind::Graphic) |
           Flag<Image>(c, kind::Image) | Flag<Text>(c, kind::Text) | Flag<Canvas>(c, kind::Canvas) |
           Flag<CanvasGroup>(c, kind::CanvasGroup) | Flag<RectMask>(c, kind::RectMask) | Flag<Button>(c, kind::Button) |
           Flag<InputField>(c, kind::InputField);
}

}  // namespace

uint32_t KindOf(const Component& c) {
    // Open addressing on the type's address: far fewer types than slots, so a lookup is
    // almost always one probe.
    constexpr size_t kSlots = 1024;
    struct Slot {
        const std::type_info* type = nullptr;
        uint32_t flags = 0;
    };
    thread_local std::array<Slot, kSlots> table;
    thread_local size_t used = 0;
    const std::type_info* type = &typeid(c);
    size_t i = (reinterpret_cast<uintptr_t>(type) >> 4) % kSlots;
    for (; table[i].type; i = (i + 1) % kSlots)
        if (table[i].type == type) return table[i].flags;
    const uint32_t flags = Classify(c);
    // A table nearly full (never, for one game's types) still answers, by classifying again.
    if (used < kSlots / 2) {
        table[i] = {type, flags};
        ++used;
    }
    return flags;
}

}  // namespace engine
