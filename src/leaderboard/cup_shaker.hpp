// The wobble of the crowns on the first three rows: one after another each crown tips to one
// side, swings to the other and settles, then all rest and the round starts again. It starts
// each time its object becomes active and stops when the object is hidden.
#pragma once

#include "leaderboard/leaderboard_settings.hpp"
#include "platform/engine.hpp"

namespace tessera {

/// Its delays, swing and angles are the `CupShakerSettings` it inherits.
class CupShaker : public Component, public CupShakerSettings {
public:
    /// The crowns of rows 0, 1 and 2 (set as the table is made).
    RectTransform* rect1 = nullptr;
    RectTransform* rect2 = nullptr;
    RectTransform* rect3 = nullptr;

    void OnEnable() override { Shake(); }

    /// Puts the three crowns upright and starts the rounds; nothing while a crown is missing.
    void Shake();
    Routine StartShake();
    /// One crown's swing: out to `fromAngle`, across to `toAngle`, back to `fromAngle`, upright.
    Routine StartEffect(RectTransform* rect);

private:
    Routine Turn(RectTransform* rect, float from, float to, float length);
};

}  // namespace tessera
