// A frame drawn off screen with the software renderer, as the headless runner draws: for tests
// that look at pixels, benchmarks and tools.
#pragma once

#include <memory>

#include "bitmap.hpp"
#include "frame_stats.hpp"

namespace engine {

class Scene;

class OffscreenFrame {
public:
    /// A `width` × `height` pixel frame; sets the Screen's size to it.
    OffscreenFrame(int width, int height);
    ~OffscreenFrame();
    OffscreenFrame(const OffscreenFrame&) = delete;
    OffscreenFrame& operator=(const OffscreenFrame&) = delete;

    bool ok() const;
    /// Draws one frame of the scene.
    void Draw(Scene& scene);
    /// The last frame's pixels (rows from the top).
    Bitmap Read() const;
    /// What the last frame drew.
    FrameStats stats() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
