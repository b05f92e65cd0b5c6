// The drawable surface's size in pixels and its density.
#pragma once

namespace engine {

struct Screen {
    static inline int width = 540;
    static inline int height = 1080;
    /// Drawable pixels per window point (2 on a high-density display).
    static inline float pixelDensity = 1;
};

}  // namespace engine
