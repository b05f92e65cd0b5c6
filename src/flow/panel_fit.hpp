// Places a panel's content so that it stays whole on a short screen: moved down (or up) within
// the canvas first, and shrunk about its pivot only when moving cannot make room. The room ends
// above a banner ad at the screen's bottom. On a screen with room to spare the content stays
// where the scene put it.
#pragma once

#include "platform/engine.hpp"

namespace tessera {

/// The content's reach, in canvas units at scale 1, and the room it keeps (scene values).
struct PanelFitSettings {
    /// From the content's pivot to its highest, lowest and farthest-sideways point.
    float reachUp = 0;
    float reachDown = 0;
    float halfWidth = 0;
    /// Kept free between the content and the screen's edges.
    float margin = 0;
    /// With `keepBelow` set: kept free between the content's top and that rectangle's centre.
    float clearance = 0;
};

class PanelFit : public Component, public PanelFitSettings {
public:
    /// What is placed: a rectangle anchored at its canvas's centre, moved and scaled by nothing else.
    RectTransform* content = nullptr;
    /// A rectangle anchored at the canvas's top (the top bar with the score) that the content
    /// stays below; null: only the screen's top edge limits it.
    RectTransform* keepBelow = nullptr;

    void Awake() override;
    void OnEnable() override { Fit(); }
    /// Each frame: the canvas takes the screen's size in its own update, and the top bar moves
    /// with the layout, so the room is measured afresh.
    void Update() override { Fit(); }
    /// It follows the screen and the layout, which change in frames that are drawn anyway.
    bool Animating() const override { return false; }

    /// Places the content for the canvas as it is now.
    void Fit();

private:
    // Where the scene put the content, its height from the canvas's centre.
    float sceneY_ = 0;
};

}  // namespace tessera
