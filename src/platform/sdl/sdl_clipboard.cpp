// The clipboard through SDL; without a video subsystem (headless) the text is logged instead.
#include <SDL2/SDL.h>

#include "platform/core/log.hpp"
#include "platform/core/system_ui.hpp"

namespace engine {

bool SystemUi::SetClipboardText(const std::string& text) {
    lastClipboardText = text;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        Log::Info("clipboard: ", text);
        return false;
    }
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warn("clipboard: ", SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
