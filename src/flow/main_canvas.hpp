// The registry of the UI panels, reached through `MainCanvas::Main()`.
#pragma once

#include "platform/engine.hpp"

namespace tessera {

class InGameScript;
class LostScript;
class PauseScript;
class FaderControl;
class LeaderBoard;

class MainCanvas : public Component {
public:
    InGameScript* inGameScript = nullptr;
    LostScript* lostScript = nullptr;
    PauseScript* pauseScript = nullptr;
    FaderControl* faderScript = nullptr;
    LeaderBoard* lb = nullptr;

    /// The registry, stored at creation.
    static MainCanvas* Main() { return mainCanvas; }
    static inline MainCanvas* mainCanvas = nullptr;

    void Awake() override { mainCanvas = this; }
};

}  // namespace tessera
