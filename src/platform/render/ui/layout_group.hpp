// Stacks the active children of an object from its top down, one under the other, and makes the
// object as tall as the stack: the content of a scrolled list.
#pragma once

#include "platform/core/component.hpp"

namespace engine {

class VerticalLayoutGroup : public Component {
public:
    /// Canvas units between two children, and above the first and below the last.
    float spacing = 0;
    float paddingTop = 0;
    float paddingBottom = 0;
    /// Sets the object's height to the stack's; otherwise the height stays as it is. Default true.
    bool controlHeight = true;

    /// Places the children now (it also runs every frame).
    void SetLayout();
    void Update() override { SetLayout(); }
    /// It only follows its children, which change in frames that are drawn anyway.
    bool Animating() const override { return false; }
};

}  // namespace engine
