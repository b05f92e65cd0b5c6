// What a designer tunes on the leaderboard's components, one struct per component, which the
// component inherits. The scene fills each in one place (scene/leaderboard_values.hpp) and names
// every value it ships; a default here is either the component's own (kept by the scene) or a
// stand-in that does nothing — no wait, no margin, no rows — until the scene replaces it.
#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "platform/core/math.hpp"

namespace tessera {

struct LeaderBoardSettings {
    /// Seconds the loading overlay stays up at most while waiting, and at least.
    float timeloading = 0;
    float minTimeLoading = 0;
    /// Seconds before each retry after a failed fetch; 2.
    float timeDelayRefressData = 2;
    /// Most retries in one opening; 5.
    int32_t maxTimerefress = 5;
    /// Local scale of the selected tab, on every axis; 1.1.
    float selectedTabScale = 1.1f;
    /// Canvas units from the name's end to the edit button's centre, and added to the box's width.
    float bonusEditPos = 0;
    float bonusRectView = 0;
    /// Bounds of the box's width, and the edit button's leftmost x, in canvas units.
    float minSizeEditText = 0;
    float maxSizeEditText = std::numeric_limits<float>::infinity();
    float minEditButtonX = 0;
    /// Seconds the no-connection notice shows when a new name could not be sent; 2.5.
    float timeRenameFailedNotice = 2.5f;
};

struct AddUserSettings {
    /// The table's size in rows and columns.
    int32_t row = 0;
    int32_t col = 0;
    /// Backgrounds of even and odd rows.
    engine::Color color1 = engine::Color::white();
    engine::Color color2 = engine::Color::white();
    /// The crowns' colours on rows 0, 1 and 2.
    std::array<engine::Color, 3> colorTop = {engine::Color::white(), engine::Color::white(), engine::Color::white()};
};

struct CupShakerSettings {
    /// Seconds before the first round, between two crowns, and from the third to the next round.
    float delayStart = 0;
    float delayBetweenCup = 0;
    float delayNextShake = 0;
    /// Seconds of the swing across; the tip out and the settle take half of it each.
    float duration = 0;
    /// Degrees of the two sides of the swing, about the view axis.
    float fromAngle = 0;
    float toAngle = 0;
};

}  // namespace tessera
