// Script commands. Every pointer command applies its event and runs one frame, so the game sees
// it exactly as it would a touch.
#include "script_runner.hpp"

#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "platform/core/application.hpp"
#include "platform/core/display.hpp"
#include "platform/core/input.hpp"
#include "platform/core/parse_number.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/script_drag.hpp"
#include "platform/core/state_dump.hpp"
#include "platform/net/http_client.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/ui/ui_events.hpp"

namespace engine {
namespace {
// Splits at white space with no quoting, so an argument cannot hold a space. No word is ever
// empty, which lets Execute read words[0][0] once it knows there is a word.
std::vector<std::string> Split(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// With no main camera the world point is passed on unchanged as the screen point.
Vector2 WorldToScreen(Vector2 world) {
    Camera* cam = Camera::main();
    return cam ? cam->WorldToScreenPoint(world).xy() : world;
}

// Frames a glide from the grown piece to its cell takes, so that the drag is followed cell by cell.
constexpr int kDragMoveFrames = 6;
// Longest side a script may give the frame, so that a typo cannot ask for gigabytes.
constexpr long kLargestSide = 8192;
}  // namespace

ScriptRunner::ScriptRunner(Scene& scene, Display& display, std::function<void()> stepFrame, std::ostream& out)
    : scene_(scene), display_(display), stepFrame_(std::move(stepFrame)), out_(out) {}

// The quit flag is checked before each frame, so a long wait ends at the frame in which the game
// asks to quit.
void ScriptRunner::Frames(long count) {
    for (long i = 0; i < count && !Application::quitRequested; ++i) stepFrame_();
}

void ScriptRunner::PressWorld(float x, float y) {
    Input::PointerDown(WorldToScreen({x, y}));
    Frames(1);
}

// The order matters: the press picks the piece up, the frames let it grow, and only then is
// PointerFor asked, since its answer holds for the grown piece. A missing tray or a refused slot
// returns before any input is sent.
ScriptRunner::Result ScriptRunner::Drag(int slot, int row, int col) {
    ScriptDrag* tray = ScriptDrag::registered;
    if (!tray) return {false, false, "drag: there is no tray to drag from yet"};
    std::string error;
    auto press = tray->PressPoint(slot, error);
    if (!press) return {false, false, "drag: " + error};
    PressWorld(press->x, press->y);
    Frames(tray->GrowFrames());
    const Vector2 from = *press;
    const Vector2 to = tray->PointerFor(row, col);
    // Counts from 1 so that the first move already leaves the press point and the last, at 6/6, is
    // the target itself. From x = 0 to x = 3 the pointer stops at 0.5, 1.0, and so on up to 3.0.
    for (int i = 1; i <= kDragMoveFrames; ++i) {
        Input::PointerMove(WorldToScreen(Vector2::Lerp(from, to, float(i) / kDragMoveFrames)));
        Frames(1);
    }
    Input::PointerUp(WorldToScreen(to));
    Frames(1);
    return {};
}

// The point is looked up once, and press and release both use it, each with its own frame, so the
// game sees the button go down before it comes up. When the lookup fails, the list of reachable
// buttons decides which error is given.
ScriptRunner::Result ScriptRunner::Click(const std::string& name) {
    auto point = UiEvents::ButtonScreenPoint(name);
    if (!point && UiEvents::ReachableButtonNames().empty())
        return {false, false, "click: there are no buttons to click"};
    if (!point) return {false, false, "click: no active button named \"" + name + "\""};
    Input::PointerDown(*point);
    Frames(1);
    Input::PointerUp(*point);
    Frames(1);
    return {};
}

ScriptRunner::Result ScriptRunner::Execute(const std::string& line) {
    const auto words = Split(line);
    // Blank lines and lines whose first word starts with # succeed without running a frame.
    if (words.empty() || words[0][0] == '#') return {};
    const std::string& cmd = words[0];
    const size_t argc = words.size() - 1;
    auto wrongArgs = [&](const char* usage) { return Result{false, false, "usage: " + std::string(usage)}; };
    float x = 0, y = 0;
    double seconds = 0;
    long n = 0;

    if (cmd == "wait") {
        // The upper bound keeps the frame count at 60 million or less, well within a long.
        if (argc != 1 || !ParseNumber(words[1], seconds) || seconds < 0 || seconds > 1e6)
            return wrongArgs("wait SECONDS (a number >= 0)");
        // Rounds up at 60 frames a second, so at least the time asked for passes: 0.01 s is 0.6
        // and gives one frame, 0.5 s gives 30. The small subtraction keeps a product a hair above
        // a whole number from adding a frame; 0 gives none.
        Frames(static_cast<long>(std::ceil(seconds * 60.0 - 1e-9)));
    } else if (cmd == "frames") {
        if (argc != 1 || !ParseNumber(words[1], n) || n < 0) return wrongArgs("frames N (an integer >= 0)");
        Frames(n);
    } else if (cmd == "press" || cmd == "move") {
        if (argc != 2 || !ParseNumber(words[1], x) || !ParseNumber(words[2], y))
            return wrongArgs("press|move X Y (world units)");
        if (cmd == "press") PressWorld(x, y);
        else {
            Input::PointerMove(WorldToScreen({x, y}));
            Frames(1);
        }
    } else if (cmd == "release") {
        if (argc != 0) return wrongArgs("release");
        // Lets go where the pointer last was, so a script needs no coordinates here.
        Input::PointerUp(Input::mousePosition);
        Frames(1);
    } else if (cmd == "cancel") {
        if (argc != 0) return wrongArgs("cancel");
        Input::PointerCancel();
        Frames(1);
    } else if (cmd == "drag") {
        long k = 0, r = 0, c = 0;
        if (argc != 3 || !ParseNumber(words[1], k) || !ParseNumber(words[2], r) || !ParseNumber(words[3], c) || k < 0 ||
            k > 2)
            return wrongArgs("drag SLOT ROW COL (SLOT 0 to 2)");
        return Drag(int(k), int(r), int(c));
    } else if (cmd == "click") {
        if (argc != 1) return wrongArgs("click NAME");
        return Click(words[1]);
    } else if (cmd == "type") {
        // The rest of the line, as typed into the focused field in one frame.
        if (argc == 0) return wrongArgs("type TEXT");
        // Cut from the raw line, not joined from the words, so that spaces inside the text
        // survive: `type a  b` keeps both. The search starts after the command, or text such as
        // `e` would be found inside `type` itself.
        Input::inputString += line.substr(line.find(words[1], line.find(cmd) + cmd.size()));
        Frames(1);
    } else if (cmd == "back") {
        if (argc != 0) return wrongArgs("back");
        Input::BackKey();
        Frames(1);
    } else if (cmd == "app-pause" || cmd == "app-resume") {
        if (argc != 0) return wrongArgs("app-pause|app-resume");
        // Reaches the scene directly and runs no frame; a script that wants to see the effect of a
        // frame must ask for one.
        scene_.SendApplicationPause(cmd == "app-pause");
    } else if (cmd == "resize") {
        // Read as long and checked against the limits before being narrowed to int, so an
        // oversized number is refused, not wrapped into a valid size.
        long w = 0, h = 0;
        if (argc != 2 || !ParseNumber(words[1], w) || !ParseNumber(words[2], h) || w < 1 || h < 1 || w > kLargestSide ||
            h > kLargestSide)
            return wrongArgs("resize WIDTH HEIGHT (pixels, 1 to 8192)");
        std::string error;
        if (!display_.Resize(int(w), int(h), error)) return {false, false, "resize: " + error};
        // Sent after the display has taken its new size, and not at all when the resize failed.
        scene_.SendScreenResize();
    } else if (cmd == "wait-network") {
        // The frames run far ahead of the network: without this a server's reply could come after
        // frames enough to pass its time-out.
        if (argc != 0) return wrongArgs("wait-network");
        net::HttpClient::AwaitReplies();
    } else if (cmd == "dump") {
        if (argc != 0) return wrongArgs("dump");
        // endl flushes, so a program reading the output gets the whole line before the next
        // command runs.
        out_ << StateDump::Build().dump() << std::endl;
    } else if (cmd == "screenshot") {
        if (argc != 1) return wrongArgs("screenshot FILE.png");
        std::string error;
        if (!display_.Screenshot(words[1], error)) return {false, false, "screenshot: " + error};
    } else if (cmd == "quit") {
        if (argc != 0) return wrongArgs("quit");
        return {true, true, {}};
    } else {
        return {false, false, "unknown command \"" + cmd + "\""};
    }
    return {};
}

// Stops at the first failing command and returns 2, or 0 at the end of input or on a quit. Blank
// and comment lines are counted too, so the reported number matches the script as an editor shows
// it.
int ScriptRunner::Run(std::istream& in, std::ostream& err, std::string_view program) {
    long number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        Result r = Execute(line);
        if (!r.ok) {
            if (!program.empty()) err << program << ": ";
            err << "line " << number << ": " << r.error << std::endl;
            return 2;
        }
        // Ends the script either by its own quit command or because the game asked to quit during
        // the frames just run.
        if (r.quit || Application::quitRequested) break;
    }
    return 0;
}

}  // namespace engine
