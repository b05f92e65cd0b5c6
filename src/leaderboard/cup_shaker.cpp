// Each phase blends its angle by the time it has run over its length, capped at its end.
#include "leaderboard/cup_shaker.hpp"

#include <algorithm>

#include "game/options.hpp"

namespace tessera {
namespace {

// The crown's angle is set in world space: the row it sits on may itself be turned.
void SetWorldAngle(RectTransform* rect, float degrees) {
    const Transform* parent = rect->parent();
    rect->localEulerAngles.z = degrees - (parent ? parent->worldRotationZ() : 0);
}

}  // namespace

void CupShaker::Shake() {
    if (!rect1 || !rect2 || !rect3 || Options::On(Option::CalmMotion)) return;
    for (RectTransform* rect : {rect1, rect2, rect3}) SetWorldAngle(rect, 0);
    StartCoroutine(StartShake());
}

Routine CupShaker::StartShake() {
    co_await WaitForSeconds(delayStart);
    for (;;) {
        StartCoroutine(StartEffect(rect1));
        co_await WaitForSeconds(delayBetweenCup);
        StartCoroutine(StartEffect(rect2));
        co_await WaitForSeconds(delayBetweenCup);
        StartCoroutine(StartEffect(rect3));
        co_await WaitForSeconds(delayNextShake);
    }
}

Routine CupShaker::StartEffect(RectTransform* rect) {
    co_await Turn(rect, 0, fromAngle, duration / 2);
    co_await Turn(rect, fromAngle, toAngle, duration);
    co_await Turn(rect, toAngle, fromAngle, duration);
    co_await Turn(rect, fromAngle, 0, duration / 2);
}

Routine CupShaker::Turn(RectTransform* rect, float from, float to, float length) {
    float counter = 0;
    while (counter < length) {
        counter += Time::deltaTime;
        SetWorldAngle(rect, Mathf::LerpUnclamped(from, to, std::min(1.0f, counter / length)));
        co_await WaitForNextFrame{};
    }
}

}  // namespace tessera
