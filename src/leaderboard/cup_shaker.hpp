// The wobble of the crowns on the first three rows: one after another each crown tips to one
// side, swings to the other and settles, then all rest and the round starts again. It starts
// each time its object becomes active and stops when the object is hidden.
#pragma once

#include "platform/engine.hpp"

namespace tessera {

class CupShaker : public Component {
public:
    /// The crowns of rows 0, 1 and 2 (set as the table is made).
    RectTransform* rect1 = nullptr;
    RectTransform* rect2 = nullptr;
    RectTransform* rect3 = nullptr;
    /// Seconds before the first round, between two crowns, and from the third to the next round.
    float delayStart = 0.5f;
    float delayBetweenCup = 0.15f;
    float delayNextShake = 2.5f;
    /// Seconds of the swing across; the tip out and the settle take half of it each.
    float duration = 0.2f;
    /// Degrees of the two sides of the swing, about the view axis.
    float fromAngle = 12;
    float toAngle = -12;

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
