// The frame's drawing and the screenshot, for the SDL window and the headless surface alike.
#include <memory>
#include <vector>

#include "platform/render/png.hpp"
#include "platform/sdl/scene_renderer.hpp"
#include "platform/sdl/sdl_context.hpp"

namespace engine {

void DrawScene(Scene& scene, SdlContext& context) {
    if (!context.drawer) context.drawer = std::make_shared<SceneRenderer>(context.renderer);
    context.drawer->Draw(scene, context.width, context.height);
}

bool ReadFrame(SdlContext& context, Bitmap& out) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(context.renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    out = Bitmap(w, h);
    return SDL_RenderReadPixels(context.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), w * 4) == 0;
}

bool SaveFramePng(SdlContext& context, const char* path, const char** error) {
    static std::string why;
    Bitmap frame;
    if (!ReadFrame(context, frame)) {
        why = std::string("cannot read the frame: ") + SDL_GetError();
        *error = why.c_str();
        return false;
    }
    // The frame is opaque; drop whatever alpha the surface kept.
    for (size_t i = 3; i < frame.pixels.size(); i += 4) frame.pixels[i] = 255;
    if (WritePng(frame, path, why)) return true;
    *error = why.c_str();
    return false;
}

}  // namespace engine
