// The headless runner's script: one command a line drives the game as a player would (pointer,
// its loss, whole tray moves, buttons, back key, application pause), runs frames and dumps the state.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace engine {

class Scene;
class Display;

class ScriptRunner {
public:
    /// `stepFrame` runs one whole frame of 1/60 s; `out` receives the dumps.
    ScriptRunner(Scene& scene, Display& display, std::function<void()> stepFrame, std::ostream& out);

    struct Result {
        bool ok = true;
        bool quit = false;
        std::string error;  ///< what is wrong, without the line number
    };
    /// Runs one script line (blank lines and `#` comments do nothing).
    Result Execute(const std::string& line);
    /// Runs every line of `in` until `quit` or the end; on an error writes "PROGRAM: line N: …"
    /// (without a `program`, "line N: …") to `err` and returns 2, else 0.
    int Run(std::istream& in, std::ostream& err, std::string_view program = {});

private:
    void Frames(long count);
    void PressWorld(float x, float y);
    Result Drag(int slot, int row, int col);
    Result Click(const std::string& name);

    Scene& scene_;
    Display& display_;
    std::function<void()> stepFrame_;
    std::ostream& out_;
};

}  // namespace engine
