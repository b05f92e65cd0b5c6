// Small builders shared by the scene's UI: pictures drawn at the canvas's pixel density, and
// images and texts placed on the canvas.
#pragma once

#include <memory>
#include <string>

#include "platform/engine.hpp"
#include "platform/render/ui/graphic.hpp"
#include "scene/scene_values.hpp"

namespace tessera::scene {

/// Screen pixels per canvas unit, as the art is drawn.
float CanvasPixels(const CanvasValues& canvas);
/// A rounded panel of `size` canvas units, its colour fading from `top` to `bottom`, drawn at `px`
/// pixels per unit.
std::shared_ptr<Sprite> PanelSprite(float px, Vector2 size, float radius, Color top, Color bottom);
/// A round button face `size` canvas units across.
std::shared_ptr<Sprite> RoundSprite(float px, Color color, float size);

/// Puts a UI object at `position` from its parent's centre with `size`.
RectTransform* PlaceRect(GameObject* go, Vector2 position, Vector2 size);
/// An image that takes no presses.
Image* CanvasImage(Scene& scene, Transform* parent, const std::string& name, std::shared_ptr<Sprite> sprite,
                   Vector2 position, Vector2 size, Color color = Color::white());
/// A label that takes no presses, set smaller than `fontSize` where it would not fit `size`.
Text* CanvasText(Scene& scene, Transform* parent, const std::string& name, Vector2 position, Vector2 size, int fontSize,
                 Color color, TextAnchor alignment = TextAnchor::MiddleCenter, bool bold = true);

}  // namespace tessera::scene
