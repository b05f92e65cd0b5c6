// The off-screen frame: an RGBA surface with SDL's software renderer on it.
#include "platform/render/offscreen.hpp"

#include "platform/core/screen.hpp"
#include "platform/sdl/scene_renderer.hpp"
#include "platform/sdl/sdl_context.hpp"

namespace engine {

struct OffscreenFrame::Impl {
    SdlContext context;
};

OffscreenFrame::OffscreenFrame(int width, int height) : impl_(std::make_unique<Impl>()) {
    SdlContext& c = impl_->context;
    c.surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (c.surface) c.renderer = SDL_CreateSoftwareRenderer(c.surface);
    c.width = width;
    c.height = height;
    Screen::width = width;
    Screen::height = height;
    Screen::pixelDensity = 1;
}

OffscreenFrame::~OffscreenFrame() {
    SdlContext& c = impl_->context;
    c.drawer.reset();
    if (c.renderer) SDL_DestroyRenderer(c.renderer);
    if (c.surface) SDL_FreeSurface(c.surface);
}

bool OffscreenFrame::ok() const { return impl_->context.renderer != nullptr; }

void OffscreenFrame::Draw(Scene& scene) {
    if (ok()) DrawScene(scene, impl_->context);
}

Bitmap OffscreenFrame::Read() const {
    Bitmap out;
    if (ok()) ReadFrame(impl_->context, out);
    return out;
}

FrameStats OffscreenFrame::stats() const { return impl_->context.drawer ? impl_->context.drawer->stats() : FrameStats{}; }

}  // namespace engine
