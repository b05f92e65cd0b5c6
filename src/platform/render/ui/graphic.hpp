// What a canvas draws: graphics with a colour, images (a sprite stretched over the rectangle, or
// a flat colour) and texts (shaped, wrapped and aligned inside the rectangle).
#pragma once

#include <memory>
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/text_mesh.hpp"
#include "rect_transform.hpp"

namespace engine {

class Graphic : public Component {
public:
    /// Multiplies the graphic; its alpha is what UI fades change.
    Color color = Color::white();
    /// Whether the graphic catches presses (and so keeps them from what lies below).
    bool raycastTarget = true;

    RectTransform* rectTransform() const { return AsRect(transform()); }
};

class Image : public Graphic {
public:
    /// Null draws the rectangle flat in `color`.
    std::shared_ptr<Sprite> sprite;
    /// Keep the sprite's shape, centred in the rectangle, instead of stretching it.
    bool preserveAspect = false;
};

class Text : public Graphic {
public:
    std::string text;
    /// Em height in canvas units.
    int fontSize = 40;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Wrap lines at the rectangle's width; otherwise lines run past it.
    bool wrap = true;
    /// Multiplies the font's line height.
    float lineSpacing = 1;
    /// `fontSize` is the largest size: a text that would not fit its rectangle at it (wider on
    /// one line, or taller than the rectangle once wrapped) is set smaller, so that it does.
    bool shrinkToFit = false;
    /// The em height on screen, in pixels, given the canvas scale and the object's scale.
    int PixelSize() const;

    /// The width the text needs at its font size on one line per paragraph, in canvas units
    /// (unscaled).
    float preferredWidth() const;
    /// Lines the text takes when wrapped at `width` canvas units.
    int LineCountAt(float width) const;

    /// The em height the text is set at in a `width` × `height` box, in the units of `size`
    /// (pixels on screen, or canvas units): `size`, or less when it shrinks to fit.
    int FittedSize(int size, float width, float height) const;
    /// The font size the text is set at in its rectangle, in canvas units.
    int fittedFontSize() const;
    /// The width the text takes at that size (one line per paragraph), in canvas units.
    float fittedWidth() const;
    /// The box the text's lines take at that size, wrapped as it is drawn, in canvas units: the
    /// widest line, and the lines' height.
    Vector2 fittedExtent() const;
    /// Whether the text, at the size it is set at, runs past its rectangle's width or height.
    bool Overflows() const;

private:
    struct Fit {
        std::string text;
        int size = 0;
        float width = 0, height = 0;
        bool bold = false, wrap = false;
        float lineSpacing = 0;
        int fitted = 0;
        bool operator==(const Fit&) const = default;
    };
    /// The last answers of FittedSize, one for the screen and one for the layout: both are asked
    /// every frame, and shaping the text again each time would cost more than drawing it.
    mutable Fit fits_[2];
    mutable int nextFit_ = 0;
};

}  // namespace engine
