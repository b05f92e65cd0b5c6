// A switch for the renderer's global grayscale: drains the world's colours over a short time,
// brings them back, or turns the effect off at once.
#pragma once

#include "platform/engine.hpp"

namespace tessera {

/// How long the world takes to go gray, and how gray it gets.
struct ColorControllerSettings {
    /// Seconds of a fade into or out of gray (scene value).
    float durationGray = 0.5f;
    /// How gray the world gets, 0 (not at all) to 1 (fully gray) (scene value).
    float maxGray = 1;
};

class ColorController : public Component, public ColorControllerSettings {
public:
    /// The keyword and the global float the renderer's grayscale reads.
    static constexpr const char* kKeyword = "GRAYSCALE_ON";
    static constexpr const char* kFactor = "_GrayScaleFactor";

    /// Fades the world into gray over `durationGray`.
    void GrayOn();
    /// Fades the world back to colour over `durationGray`, then turns the effect off.
    void GrayOffAnim();
    /// Turns the effect off at once.
    void GrayOff();

private:
    Routine FadeIn();
    Routine FadeOut();
};

}  // namespace tessera
