// The UI icons, white on transparent so that an image's colour tints them; drawn at any size.
#pragma once

#include <array>

#include "platform/render/bitmap.hpp"

namespace engine::art {

enum class Icon { Pause, SoundOn, SoundOff, Restart, Rate, Share, Leaderboard, Close, Edit, Gear };

constexpr std::array<Icon, 10> kAllIcons = {Icon::Pause, Icon::SoundOn,     Icon::SoundOff, Icon::Restart, Icon::Rate,
                                            Icon::Share, Icon::Leaderboard, Icon::Close,    Icon::Edit,    Icon::Gear};

/// The icon `icon`, `px` pixels square, with a faint drop shadow.
Bitmap DrawIcon(Icon icon, int px);
/// A short lower-case name ("pause", "sound-on", …).
const char* IconName(Icon icon);

}  // namespace engine::art
