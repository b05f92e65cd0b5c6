// Inside the platform only: the SDL objects a frame is drawn with. Game code never sees SDL.
#pragma once

#include <SDL2/SDL.h>

#include <memory>

#include "platform/render/bitmap.hpp"

namespace engine {

class Scene;
class SceneRenderer;

struct SdlContext {
    SDL_Window* window = nullptr;      ///< null when headless
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;    ///< the headless frame buffer (null in a window)
    int width = 0;                     ///< drawable pixels
    int height = 0;
    /// What draws the scene into `renderer`, made on the first frame. It owns textures of
    /// `renderer`, so it must go before the renderer does.
    std::shared_ptr<SceneRenderer> drawer;
};

/// Draws one frame of the scene into the context's renderer (without presenting it).
void DrawScene(Scene& scene, SdlContext& context);
/// Reads the renderer's current frame.
bool ReadFrame(SdlContext& context, Bitmap& out);
/// Writes the renderer's current frame as a PNG.
bool SaveFramePng(SdlContext& context, const char* path, const char** error);

}  // namespace engine
