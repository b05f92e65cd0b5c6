// The game in a window: a portrait SDL window, its events mapped to Input and to the
// application's pause, the input method placed by the focused field, frame pacing, F12 screenshots.
// A still game draws nothing and sleeps until input or its next deadline.
#include <SDL2/SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/ads/ads.hpp"
#include "platform/core/application.hpp"
#include "platform/core/display_backends.hpp"
#include "platform/core/input.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/screen.hpp"
#include "platform/core/system_ui.hpp"
#include "platform/core/time.hpp"
#include "platform/net/http_client.hpp"
#include "platform/sdl/sdl_context.hpp"

namespace engine {
namespace {

// Longest frame the game is told about: after a stall, time jumps at most this far.
constexpr double kMaxFrameSeconds = 0.1;
// Frames drawn after the last change: an Update that follows what another changed late in a frame
// (a layout after its texts) moves things one frame later, without a mark of its own.
constexpr int kSettleFrames = 2;
// The longest sleep of a still window: a stop signal does not end a wait for input, so the frame
// loop looks at it this often.
constexpr double kLongestSleep = 0.5;

class SystemClock final : public FrameClock {
public:
    double Now() override { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }
    void Sleep(double seconds) override {
        if (seconds > 0) SDL_Delay(Uint32(seconds * 1000.0));
    }
    // Rounded up, so that a wait for a deadline does not end just before it.
    void WaitForEvent(double seconds) override {
        if (std::isinf(seconds)) SDL_WaitEvent(nullptr);
        else SDL_WaitEventTimeout(nullptr, int(std::min(std::ceil(seconds * 1000.0), double(INT_MAX))));
    }
};

// What the platform draws over the game; a change of it is a change of the picture.
struct Overlays {
    const ads::BannerView* banner = nullptr;
    std::string interstitial;
    std::string notice;
    float noticeLeft = 0;
    bool operator==(const Overlays&) const = default;

    static Overlays Now() {
        const std::string notice = SystemUi::CurrentNotice();
        return {ads::AdNetwork::VisibleBanner(), ads::AdNetwork::VisibleInterstitial(), notice,
                notice.empty() ? 0.0f : SystemUi::NoticeSecondsLeft()};
    }
};

class WindowDisplay final : public Display {
public:
    ~WindowDisplay() override {
        CloseContext(context_);
        SDL_Quit();
    }

    bool Open(const DisplayOptions& o, std::string& error) {
        clock_ = o.clock ? o.clock : std::make_shared<SystemClock>();
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers are read as fingers, once
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return SdlFail(error, "SDL_Init");
        context_.window = SDL_CreateWindow("Tessera", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                                           SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!context_.window) return SdlFail(error, "SDL_CreateWindow");
        context_.renderer =
            SDL_CreateRenderer(context_.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!context_.renderer) context_.renderer = SDL_CreateRenderer(context_.window, -1, SDL_RENDERER_SOFTWARE);
        if (!context_.renderer) return SdlFail(error, "SDL_CreateRenderer");
        SDL_RendererInfo info;
        vsync_ = SDL_GetRendererInfo(context_.renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
        SDL_StartTextInput();
        UpdateSize();
        frameStart_ = clock_->Now();
        return true;
    }

    // Every event may change the picture (an exposed window needs drawing again, too).
    void PumpEvents(Scene& scene) override {
        PlaceTextInput();
        for (SDL_Event e; SDL_PollEvent(&e);) {
            scene.MarkChanged();
            Handle(scene, e);
        }
    }

    void Render(Scene& scene) override {
        Overlays overlays = Overlays::Now();
        const bool changed = scene.changed();
        const bool draw = changed || settle_ > 0 || !(overlays == overlays_);
        if (changed) settle_ = kSettleFrames;
        else if (settle_ > 0) --settle_;
        if (!draw) return;
        overlays_ = std::move(overlays);
        DrawScene(scene, context_);
        SDL_RenderPresent(context_.renderer);
        scene.ClearChanged();
        ++presented_;
    }

    long PresentedFrames() const override { return presented_; }

    bool Screenshot(const std::string& path, std::string& error) override {
        return SaveFramePng(context_, path, error);
    }

    double NextFrameSeconds() override {
        const double now = clock_->Now();
        const double seconds = now - frameStart_;
        frameStart_ = now;
        return std::clamp(seconds, 0.0, kMaxFrameSeconds);
    }

    void Pace(const Scene& scene) override {
        // Sleep to the next frame's deadline so that the core is free between frames. With vsync
        // the present has waited already, unless the renderer only claims it (the software
        // renderer does, on virtual displays too): a frame done in under half its time did not wait.
        const double frame = 1.0 / std::max(1, Time::targetFrameRate);
        const double elapsed = clock_->Now() - frameStart_;
        if (!(vsync_ && elapsed >= frame * 0.5) && elapsed < frame) clock_->Sleep(frame - elapsed);
        // A still game sleeps on until input or the next frame that has work, which the next
        // frame's own step of time then reaches.
        const double wait = std::min(StillSeconds(scene), kLongestSleep) - (clock_->Now() - frameStart_);
        if (wait <= 0) return;
        const double start = clock_->Now();
        clock_->WaitForEvent(wait);
        // The sleep passes on the game's clocks as the frames it stands for would have, and the
        // next frame is as long as an ordinary one: nothing that moves jumps.
        const double slept = clock_->Now() - start;
        Time::Pass(slept);
        frameStart_ += slept;
    }

    // The window manager has the last word: the new size arrives as a size event.
    bool Resize(int width, int height, std::string&) override {
        SDL_SetWindowSize(context_.window, width, height);
        return true;
    }

private:
    // Real seconds, from this frame's start, that the game can go without a frame: none while it
    // has changed lately, animates, or waits on what arrives without an event (ad events, replies).
    double StillSeconds(const Scene& scene) const {
        if (settle_ > 0 || ads::AdNetwork::HasPendingEvents() || net::HttpClient::Pending() > 0 ||
            !overlays_.notice.empty())
            return 0;
        return scene.IdleSeconds();
    }

    void UpdateSize() {
        SDL_GetRendererOutputSize(context_.renderer, &context_.width, &context_.height);
        Screen::width = context_.width;
        Screen::height = context_.height;
        int windowW = context_.width;
        SDL_GetWindowSize(context_.window, &windowW, nullptr);
        Screen::pixelDensity = windowW > 0 ? float(context_.width) / float(windowW) : 1.0f;
    }

    // Window points (origin top left) to drawable pixels (origin bottom left).
    Vector2 FromWindow(int x, int y) const {
        return {x * Screen::pixelDensity, float(context_.height) - y * Screen::pixelDensity};
    }

    // Moves the input method's candidate window beside the field that asked last, in window points.
    void PlaceTextInput() {
        const TextInputArea& area = Input::textInputArea;
        if (area == placed_) return;
        placed_ = area;
        const float k = Screen::pixelDensity > 0 ? Screen::pixelDensity : 1;
        SDL_Rect box{int(area.min.x / k), int((float(context_.height) - area.max.y) / k),
                     int((area.max.x - area.min.x) / k), int((area.max.y - area.min.y) / k)};
        SDL_SetTextInputRect(&box);
    }
    Vector2 FromFinger(float nx, float ny) const { return {nx * context_.width, (1 - ny) * context_.height}; }

    void Handle(Scene& scene, const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                // Closing sends the application to the background first, so a game in play is kept.
                if (!paused_) scene.SendApplicationPause(true);
                paused_ = true;
                Application::Quit();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                LosePointer();
                SetPaused(scene, true);
                break;
            case SDL_APP_DIDENTERFOREGROUND: SetPaused(scene, false); break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    LosePointer();
                    SetPaused(scene, true);
                } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) SetPaused(scene, false);
                else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    UpdateSize();
                    scene.SendScreenResize();
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) LosePointer();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    Input::PointerDown(FromWindow(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID && finger_ < 0)
                    Input::PointerMove(FromWindow(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEWHEEL:
                if (e.wheel.which != SDL_TOUCH_MOUSEID) {
                    const float notches = e.wheel.preciseY;
                    Input::scrollWheel += e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches;
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    Input::PointerUp(FromWindow(e.button.x, e.button.y));
                break;
            case SDL_FINGERDOWN:
                if (finger_ < 0) {
                    finger_ = e.tfinger.fingerId;
                    Input::PointerDown(FromFinger(e.tfinger.x, e.tfinger.y));
                }
                break;
            case SDL_FINGERMOTION:
                if (e.tfinger.fingerId == finger_) Input::PointerMove(FromFinger(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERUP:
                if (e.tfinger.fingerId == finger_) {
                    finger_ = -1;
                    Input::PointerUp(FromFinger(e.tfinger.x, e.tfinger.y));
                }
                break;
            case SDL_TEXTINPUT: Input::inputString += e.text.text; break;
            case SDL_TEXTEDITING: Input::compositionString = e.edit.text; break;
            case SDL_KEYDOWN: Key(e.key.keysym.sym, e.key.repeat != 0); break;
            default: break;
        }
    }

    // A held key repeats: editing keys act on every repeat, as in any text field; the back key and
    // the screenshot act once per press, so that holding Escape does not flicker the pause panel.
    void Key(SDL_Keycode key, bool repeat) {
        switch (key) {
            case SDLK_ESCAPE:
            case SDLK_AC_BACK:
                if (!repeat) Input::BackKey();
                break;
            case SDLK_BACKSPACE: Input::editKey = EditKey::Backspace; break;
            case SDLK_DELETE: Input::editKey = EditKey::Delete; break;
            case SDLK_LEFT: Input::editKey = EditKey::Left; break;
            case SDLK_RIGHT: Input::editKey = EditKey::Right; break;
            case SDLK_HOME: Input::editKey = EditKey::Home; break;
            case SDLK_END: Input::editKey = EditKey::End; break;
            case SDLK_RETURN:
            case SDLK_KP_ENTER: Input::editKey = EditKey::Enter; break;
            case SDLK_F12: {
                if (repeat) break;
                std::string error;
                const std::string path = "tessera-" + std::to_string(SDL_GetTicks()) + ".png";
                if (Screenshot(path, error)) Log::Info("screenshot written to ", path);
                else Log::Warn("screenshot: ", error);
                break;
            }
            default: break;
        }
    }

    // The finger or button held is gone without a release; the next touch is followed afresh.
    void LosePointer() {
        finger_ = -1;
        Input::PointerCancel();
    }

    void SetPaused(Scene& scene, bool paused) {
        if (paused == paused_) return;
        paused_ = paused;
        scene.SendApplicationPause(paused);
    }

    SdlContext context_;
    std::shared_ptr<FrameClock> clock_;
    bool vsync_ = false;
    bool paused_ = false;
    SDL_FingerID finger_ = -1;
    double frameStart_ = 0;  ///< on clock_, where this frame's time began
    int settle_ = 0;         ///< frames still to draw after the last change
    Overlays overlays_;      ///< as last drawn
    long presented_ = 0;
    TextInputArea placed_;
};

}  // namespace

std::unique_ptr<Display> OpenWindowDisplay(const DisplayOptions& options, std::string& error) {
    auto display = std::make_unique<WindowDisplay>();
    if (!display->Open(options, error)) return nullptr;
    return display;
}

}  // namespace engine
