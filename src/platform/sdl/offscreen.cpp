// The off-screen frame: an RGBA surface with SDL's software renderer on it.
#include "platform/render/offscreen.hpp"

#include <string>

#include "platform/sdl/scene_renderer.hpp"
#include "platform/sdl/sdl_context.hpp"

namespace engine {

// Keeps the SDL context out of the public class and ties its life to the frame. The constructor
// drops the error text, so a caller learns of a failed opening only from ok(), without which Draw
// does nothing and Read returns a default Bitmap.
struct OffscreenFrame::Impl {
    SdlContext context;
};

OffscreenFrame::OffscreenFrame(int width, int height) : impl_(std::make_unique<Impl>()) {
    std::string error;
    OpenSoftwareFrame(impl_->context, width, height, error);
}

OffscreenFrame::~OffscreenFrame() { CloseContext(impl_->context); }

bool OffscreenFrame::ok() const { return impl_->context.renderer != nullptr; }

void OffscreenFrame::Draw(Scene& scene) {
    if (ok()) DrawScene(scene, impl_->context);
}

Bitmap OffscreenFrame::Read() const {
    Bitmap out;
    if (ok()) ReadFrame(impl_->context, out);
    return out;
}

FrameStats OffscreenFrame::stats() const {
    return impl_->context.drawer ? impl_->context.drawer->stats() : FrameStats{};
}

}  // namespace engine
