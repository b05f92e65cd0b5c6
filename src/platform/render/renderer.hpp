// The base of everything that draws in the world: its drawing order and its material.
#pragma once

#include <memory>

#include "material.hpp"
#include "platform/core/component.hpp"

namespace engine {

class Renderer : public Component {
public:
    /// Drawing layer: higher layers draw over lower ones.
    int sortingLayer = 0;
    /// Drawing order within the layer: higher draws later (on top); ties keep creation order.
    int sortingOrder = 0;
    /// The material shared with other renderers (may be null).
    std::shared_ptr<Material> sharedMaterial;

    /// This renderer's own material: on first use a copy of the shared one (or a new one), so that
    /// changing it changes only this renderer.
    Material* material();

private:
    bool ownMaterial_ = false;
};

}  // namespace engine
