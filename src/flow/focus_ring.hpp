// The keyboard's focus ring: a bright outline drawn just outside the button that Tab has focused,
// moving with it and hidden while no button has the focus.
#pragma once

#include <functional>
#include <memory>

#include "platform/engine.hpp"

namespace tessera {

class FocusRing : public Component {
public:
    /// The ring's picture, hung under the focused button.
    Image* ring = nullptr;
    /// Where the ring waits while nothing is focused.
    Transform* home = nullptr;
    /// Canvas units the ring reaches beyond the button on each side.
    float margin = 14;
    /// Paints the ring for a button of the given size (canvas units); the scene binds it.
    std::function<std::shared_ptr<Sprite>(Vector2 size)> paint;

    void Update() override;
    bool Animating() const override { return false; }

private:
    const Button* on_ = nullptr;
};

}  // namespace tessera
