// Inside the platform only: the SDL objects a frame is drawn with, and what the window and the
// off-screen backends do alike with them (set-up, drawing, reading back). Game code never sees SDL.
#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "platform/render/bitmap.hpp"

namespace engine {

class Scene;
class SceneRenderer;

struct SdlContext {
    SDL_Window* window = nullptr;  ///< null off screen
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;  ///< the off-screen frame buffer (null in a window)
    int width = 0;                   ///< drawable pixels
    int height = 0;
    /// What draws the scene into `renderer`, made on the first frame. It owns textures of
    /// `renderer`, so it must go before the renderer does.
    std::shared_ptr<SceneRenderer> drawer;
};

/// Sets `error` to "`what`: " and SDL's last error; returns false, for failing in one line.
bool SdlFail(std::string& error, const char* what);
/// Makes `context` a `width` × `height` RGBA frame buffer drawn by SDL's software renderer and
/// sets the Screen to its size, one pixel a point; false with `error` when SDL cannot.
bool OpenSoftwareFrame(SdlContext& context, int width, int height, std::string& error);
/// Frees whatever the context holds, its drawer first.
void CloseContext(SdlContext& context);
/// Draws one frame of the scene into the context's renderer (without presenting it).
void DrawScene(Scene& scene, SdlContext& context);
/// Reads the renderer's current frame.
bool ReadFrame(SdlContext& context, Bitmap& out);
/// Writes the renderer's current frame as a PNG; false with `error` when it cannot.
bool SaveFramePng(SdlContext& context, const std::string& path, std::string& error);

}  // namespace engine
