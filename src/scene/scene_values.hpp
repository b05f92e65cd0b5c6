// Every value a designer tunes, in one place: the scene's objects take their settings from here.
#pragma once

#include <string>

#include "platform/engine.hpp"

namespace tessera::scene {

/// The camera: half the visible height in world units and the clear colour behind everything.
struct CameraValues {
    float orthographicSize = 8.0f;
    Vector3 position = {3.5f, 2.5f, -10.0f};
    Color background = Color::Hex(0x141a2e);
};

/// Ad unit ids and the test switch (test mode serves the ad layer's sample units).
struct AdsValues {
    bool testMode = false;
    std::string bannerID = "tessera-banner-main";
    std::string fullID = "tessera-interstitial-main";
};

struct SceneValues {
    CameraValues camera;
    AdsValues ads;
};

/// The values the game ships with.
inline const SceneValues& Values() {
    static const SceneValues values;
    return values;
}

}  // namespace tessera::scene
