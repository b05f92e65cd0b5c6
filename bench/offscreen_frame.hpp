// One whole frame of a scene drawn off screen, as the game's frame runs it, for the frame
// benchmarks: updates, routines, drawing, end-of-frame waits.
#pragma once

#include "platform/engine.hpp"
#include "platform/render/offscreen.hpp"

inline void StepOffscreenFrame(engine::Scene& scene, engine::OffscreenFrame& frame) {
    engine::Time::Advance(1.0 / 60.0);
    scene.RunUpdates();
    scene.routines.StepFrame();
    frame.Draw(scene);
    scene.routines.StepEndOfFrame();
    engine::Input::EndFrame();
}
