// Notices run on the real clock, so they show for their time whatever the game's speed.
#include "platform/core/system_ui.hpp"

#include "platform/core/time.hpp"

namespace engine {

void SystemUi::ShowNotice(const std::string& text, float seconds) {
    notice_ = text;
    noticeUntil_ = Time::PreciseRealtime() + seconds;
}

std::string SystemUi::CurrentNotice() { return Time::PreciseRealtime() < noticeUntil_ ? notice_ : std::string(); }

float SystemUi::NoticeSecondsLeft() {
    const double left = noticeUntil_ - Time::PreciseRealtime();
    return left > 0 ? float(left) : 0.0f;
}

}  // namespace engine
