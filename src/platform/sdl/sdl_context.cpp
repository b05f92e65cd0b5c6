// The SDL objects behind a frame, made, drawn into, read back and freed the same way by the
// window and the off-screen backends.
#include "platform/sdl/sdl_context.hpp"

#include <memory>

#include "platform/core/screen.hpp"
#include "platform/render/png.hpp"
#include "platform/sdl/scene_renderer.hpp"

namespace engine {

// SDL keeps only its latest error, so call this right after the failing call, before another can
// overwrite the message.
bool SdlFail(std::string& error, const char* what) {
    error = std::string(what) + ": " + SDL_GetError();
    return false;
}

// On failure, whatever was already made stays in the context, for CloseContext to free.
bool OpenSoftwareFrame(SdlContext& context, int width, int height, std::string& error) {
    context.width = width;
    context.height = height;
    Screen::width = width;
    Screen::height = height;
    Screen::pixelDensity = 1;
    // The surface comes first because the software renderer draws straight into its pixels and
    // does not own them.
    context.surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!context.surface) return SdlFail(error, "SDL_CreateRGBSurfaceWithFormat");
    context.renderer = SDL_CreateSoftwareRenderer(context.surface);
    if (!context.renderer) return SdlFail(error, "SDL_CreateSoftwareRenderer");
    return true;
}

void CloseContext(SdlContext& context) {
    context.drawer.reset();
    // The renderer goes before the surface or window it draws to.
    if (context.renderer) SDL_DestroyRenderer(context.renderer);
    if (context.surface) SDL_FreeSurface(context.surface);
    if (context.window) SDL_DestroyWindow(context.window);
    // Nulling the handles makes a second close harmless.
    context = SdlContext{};
}

void DrawScene(Scene& scene, SdlContext& context) {
    // The drawer stays bound to this renderer until CloseContext drops it.
    if (!context.drawer) context.drawer = std::make_shared<SceneRenderer>(context.renderer);
    context.drawer->Draw(scene, context.width, context.height);
}

bool ReadFrame(SdlContext& context, Bitmap& out) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(context.renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    out = Bitmap(w, h);
    // Rows are packed at four bytes a pixel, so a 720-pixel-wide frame has a pitch of 2880 bytes.
    // If the read fails, `out` has already been replaced.
    return SDL_RenderReadPixels(context.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), w * 4) == 0;
}

bool SaveFramePng(SdlContext& context, const std::string& path, std::string& error) {
    Bitmap frame;
    if (!ReadFrame(context, frame)) return SdlFail(error, "cannot read the frame");
    // The frame is opaque; drop whatever alpha the surface kept.
    for (size_t i = 3; i < frame.pixels.size(); i += 4) frame.pixels[i] = 255;
    return WritePng(frame, path, error);
}

}  // namespace engine
