// Where a display is made: the table of backends by name, and the one choice between them.
#include "platform/core/display.hpp"

#include <array>

#include "platform/core/display_backends.hpp"

namespace engine {
namespace {

// Opens a display by looking its name up in a constant table and calling the function stored
// beside it. CreateDisplay first turns the options into a name, then uses that same lookup. A
// backend's own result and error text pass through unchanged, while an unlisted name gives null.
struct DisplayBackend {
    std::string_view name;
    std::unique_ptr<Display> (*open)(const DisplayOptions&, std::string&);
};

constexpr std::array kBackends{
    DisplayBackend{"window", OpenWindowDisplay},
    DisplayBackend{"offscreen", OpenOffscreenDisplay},
};

}  // namespace

std::string_view DisplayBackendName(const DisplayOptions& options) { return options.headless ? "offscreen" : "window"; }

std::unique_ptr<Display> OpenDisplay(std::string_view name, const DisplayOptions& options, std::string& error) {
    for (const DisplayBackend& backend : kBackends)
        if (backend.name == name) return backend.open(options, error);
    std::string known;
    // The separator is skipped while the list is empty, which gives "window, offscreen".
    for (const DisplayBackend& backend : kBackends) known += (known.empty() ? "" : ", ") + std::string(backend.name);
    error = "no display backend called \"" + std::string(name) + "\" (known: " + known + ")";
    return nullptr;
}

std::unique_ptr<Display> CreateDisplay(const DisplayOptions& options, std::string& error) {
    return OpenDisplay(DisplayBackendName(options), options, error);
}

}  // namespace engine
