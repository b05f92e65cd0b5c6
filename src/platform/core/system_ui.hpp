// What the system shows or keeps outside the game's own drawing: the clipboard and short notices
// ("Link copied"), which the platform draws above everything.
#pragma once

#include <string>

namespace engine {

struct SystemUi {
    /// Puts `text` on the system clipboard; false when there is none (headless: it is only logged).
    static bool SetClipboardText(const std::string& text);
    /// Shows `text` briefly above the game.
    static void ShowNotice(const std::string& text, float seconds = 2.0f);

    /// The notice on screen now (empty when none), for the renderer and the state dump.
    static std::string CurrentNotice();
    /// Real seconds the current notice has left.
    static float NoticeSecondsLeft();
    /// The last text put on the clipboard.
    static inline std::string lastClipboardText;

private:
    static inline std::string notice_;
    static inline double noticeUntil_ = 0;
};

}  // namespace engine
