// The headless runner's display: an off-screen software frame, drawn as in a window but never
// shown. No events come in, and every frame stands for exactly 1/60 s, so a scripted run replays.
#include "platform/core/display_backends.hpp"
#include "platform/core/scene.hpp"
#include "platform/sdl/sdl_context.hpp"

namespace engine {
namespace {

class OffscreenDisplay final : public Display {
public:
    ~OffscreenDisplay() override {
        CloseContext(context_);
        SDL_Quit();
    }

    bool Open(const DisplayOptions& o, std::string& error) {
        render_ = o.render;
        if (SDL_Init(0) != 0) return SdlFail(error, "SDL_Init");
        return OpenSoftwareFrame(context_, o.width, o.height, error);
    }

    void PumpEvents(Scene&) override {}

    void Render(Scene& scene) override {
        if (!render_) return;
        DrawScene(scene, context_);
        scene.ClearChanged();
        ++presented_;
    }

    bool Screenshot(const std::string& path, std::string& error) override {
        return SaveFramePng(context_, path, error);
    }

    double NextFrameSeconds() override { return 1.0 / 60.0; }

    void Pace(const Scene&) override {}
    long PresentedFrames() const override { return presented_; }

    bool Resize(int width, int height, std::string& error) override {
        CloseContext(context_);
        return OpenSoftwareFrame(context_, width, height, error);
    }

private:
    SdlContext context_;
    bool render_ = true;
    long presented_ = 0;
};

}  // namespace

std::unique_ptr<Display> OpenOffscreenDisplay(const DisplayOptions& options, std::string& error) {
    auto display = std::make_unique<OffscreenDisplay>();
    if (!display->Open(options, error)) return nullptr;
    return display;
}

}  // namespace engine
