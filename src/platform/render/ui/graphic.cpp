// Text measurements in canvas units, through the shared rasteriser at the font size itself.
#include "graphic.hpp"

#include <cmath>

#include "canvas.hpp"
#include "platform/render/text/text_rasterizer.hpp"

namespace engine {
namespace {

text::TextStyle StyleOf(const Text& t, int pixelSize) {
    text::TextStyle s;
    s.pixelSize = std::max(1, pixelSize);
    s.bold = t.bold;
    s.lineSpacing = t.lineSpacing;
    return s;
}

}  // namespace

int Text::PixelSize() const {
    const Canvas* canvas = Canvas::Of(*this);
    const float k = canvas ? canvas->scaleFactor() : 1.0f;
    const Vector3 s = transform()->lossyScale();
    const float canvasScale = canvas ? canvas->transform()->localScale.y : 1.0f;
    // The canvas root's own scale is the canvas factor; count it once.
    const float objectScale = canvasScale != 0 ? std::abs(s.y) / canvasScale : std::abs(s.y);
    return std::max(1, int(std::lround(float(fontSize) * k * objectScale)));
}

float Text::preferredWidth() const { return text::TextRasterizer::Default().PreferredWidth(text, StyleOf(*this, fontSize)); }

float Text::preferredHeight() const { return text::TextRasterizer::Default().Measure(text, StyleOf(*this, fontSize)).height; }

int Text::LineCountAt(float width) const {
    return text::TextRasterizer::Default().LineCount(text, StyleOf(*this, fontSize), width);
}

}  // namespace engine
