// The scene's shared UI builders. Their pictures are painted when first shown.
#include "scene/canvas_parts.hpp"

#include <algorithm>
#include <cmath>

#include "platform/render/art/sprites.hpp"

namespace tessera::scene {
namespace {
// Pictures are never drawn smaller than this many pixels a side.
constexpr int kSmallestPicture = 8;

int Pixels(float units, float px) { return std::max(kSmallestPicture, static_cast<int>(std::ceil(units * px))); }
}  // namespace

// Only the height counts: a 2400-pixel-high screen with a reference height of 1920 gives 1.25.
float CanvasPixels(const CanvasValues& canvas) {
    return static_cast<float>(Screen::height) / canvas.referenceResolution.y;
}

std::shared_ptr<Sprite> PanelSprite(float px, Vector2 size, float radius, Color top, Color bottom) {
    const int w = Pixels(size.x, px), h = Pixels(size.y, px);
    // The density comes from the rounded width instead of `px`, so the sprite stays exactly
    // `size.x` units wide: 13 pixels for 10 units make 1.3 per unit. The lambda holds copies since
    // painting happens later.
    return Sprite::Painted(w, h, static_cast<float>(w) / size.x, {0.5f, 0.5f}, [w, h, r = radius * px, top, bottom] {
        return engine::art::DrawPanel(w, h, r, top, bottom);
    });
}

// One side length serves both directions, which keeps the face round after rounding up.
std::shared_ptr<Sprite> RoundSprite(float px, Color color, float size) {
    const int n = Pixels(size, px);
    return Sprite::Painted(n, n, static_cast<float>(n) / size, {0.5f, 0.5f},
                           [color, n] { return engine::art::DrawRoundButton(color, n); });
}

// The object must have been created with a RectTransform, as CanvasImage and CanvasText do.
RectTransform* PlaceRect(GameObject* go, Vector2 position, Vector2 size) {
    auto* rect = AsRect(go->transform);
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return rect;
}

Image* CanvasImage(Scene& scene, Transform* parent, const std::string& name, std::shared_ptr<Sprite> sprite,
                   Vector2 position, Vector2 size, Color color) {
    auto* image = scene.CreateObject<RectTransform>(name, parent)->AddComponent<Image>();
    PlaceRect(image->gameObject, position, size);
    image->sprite = std::move(sprite);
    image->color = color;
    // Keeps the picture from catching presses meant for a control beneath it.
    image->raycastTarget = false;
    return image;
}

Text* CanvasText(Scene& scene, Transform* parent, const std::string& name, Vector2 position, Vector2 size, int fontSize,
                 Color color, TextAnchor alignment, bool bold) {
    auto* text = scene.CreateObject<RectTransform>(name, parent)->AddComponent<Text>();
    PlaceRect(text->gameObject, position, size);
    text->fontSize = fontSize;
    text->bold = bold;
    text->color = color;
    text->alignment = alignment;
    text->raycastTarget = false;
    text->shrinkToFit = true;
    return text;
}

}  // namespace tessera::scene
