// The room between the canvas's edges (and the top bar), and the content placed in it.
#include "flow/panel_fit.hpp"

#include <algorithm>

#include "flow/ads_crt.hpp"

namespace tessera {

void PanelFit::Awake() { sceneY_ = content->anchoredPosition.y; }

void PanelFit::Fit() {
    const Canvas* canvas = Canvas::Of(*this);
    const float k = canvas ? canvas->scaleFactor() : 1.0f;
    if (k <= 0) return;
    const float halfHeight = static_cast<float>(Screen::height) / k / 2;
    const float halfScreenWidth = static_cast<float>(Screen::width) / k / 2;
    float top = halfHeight - margin;
    if (keepBelow) top = std::min(top, halfHeight + keepBelow->anchoredPosition.y - clearance);
    // A banner sits beside the game, never over it: the content keeps above it.
    const AdsCrt* ads = AdsCrt::Instance();
    const float banner = ads ? ads->BannerPixelsAtBottom() / k : 0;
    const float bottom = -halfHeight + margin + banner;

    float scale = 1;
    if (halfWidth > 0) scale = std::min(scale, (halfScreenWidth - margin) / halfWidth);
    if (reachUp + reachDown > 0) scale = std::min(scale, (top - bottom) / (reachUp + reachDown));
    scale = std::max(scale, 0.1f);
    // Nearest the scene's place that keeps both ends inside; shrunk, the content fills the room.
    const float lowest = bottom + scale * reachDown;
    const float highest = top - scale * reachUp;
    const float y = lowest <= highest ? std::clamp(sceneY_, lowest, highest) : highest;
    content->anchoredPosition = {content->anchoredPosition.x, y};
    content->localScale = {scale, scale, 1};
}

}  // namespace tessera
