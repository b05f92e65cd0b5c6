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

float Text::preferredWidth() const {
    return text::TextRasterizer::Default().PreferredWidth(text, StyleOf(*this, fontSize));
}

int Text::LineCountAt(float width) const {
    return text::TextRasterizer::Default().LineCount(text, StyleOf(*this, fontSize), width);
}

// Each step sets the size in proportion to the overflow, then one smaller until it fits: glyph
// widths do not scale exactly with the size.
int Text::FittedSize(int size, float width, float height) const {
    if (!shrinkToFit || text.empty() || size <= 1) return size;
    Fit key{text, size, width, height, bold, wrap, lineSpacing, 0};
    for (const Fit& f : fits_) {
        Fit asked = f;
        asked.fitted = 0;
        if (asked == key) return f.fitted;
    }
    text::TextRasterizer& r = text::TextRasterizer::Default();
    int fitted = size;
    while (fitted > 1) {
        const text::TextMetrics m = r.Measure(text, StyleOf(*this, fitted), wrap ? width : 0);
        const float over = std::max(m.width / std::max(width, 1.0f), m.height / std::max(height, 1.0f));
        if (over <= 1) break;
        fitted = std::max(1, std::min(fitted - 1, int(float(fitted) / over)));
    }
    key.fitted = fitted;
    fits_[nextFit_] = key;
    nextFit_ = 1 - nextFit_;
    return fitted;
}

int Text::fittedFontSize() const {
    const Rect r = rectTransform()->rect();
    return FittedSize(fontSize, r.width, r.height);
}

bool Text::Overflows() const {
    if (text.empty()) return false;
    const Rect r = rectTransform()->rect();
    const text::TextMetrics m =
        text::TextRasterizer::Default().Measure(text, StyleOf(*this, fittedFontSize()), wrap ? r.width : 0);
    // Half a unit for rounding.
    return m.width > r.width + 0.5f || m.height > r.height + 0.5f;
}

Vector2 Text::fittedExtent() const {
    const text::TextMetrics m = text::TextRasterizer::Default().Measure(text, StyleOf(*this, fittedFontSize()),
                                                                        wrap ? rectTransform()->rect().width : 0);
    return {m.width, m.height};
}

float Text::fittedWidth() const {
    return text::TextRasterizer::Default().PreferredWidth(text, StyleOf(*this, fittedFontSize()));
}

}  // namespace engine
