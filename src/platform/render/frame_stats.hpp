// What the renderer drew in its last frame, for benchmarks and the state dump.
#pragma once

namespace engine {

struct FrameStats {
    int sprites = 0;
    int meshes = 0;
    /// Meshes copied from their cached picture instead of filled.
    int cachedMeshes = 0;
    int particles = 0;
    int texts = 0;
    int uiGraphics = 0;
    /// Commands under a veil copied from the picture kept of them (0: drawn one by one).
    int keptUnderVeil = 0;
};

}  // namespace engine
