// A scene with a clock, stepped frame by frame as the game loop does, for engine tests.
#pragma once

#include <gtest/gtest.h>

#include "platform/engine.hpp"

namespace engine::testing {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Input::Reset();
    }
    /// One frame of `seconds` real time: updates, routines, end of frame.
    void Step(double seconds = 1.0 / 60.0) {
        Time::Advance(seconds);
        scene.RunUpdates();
        scene.routines.StepFrame();
        scene.routines.StepEndOfFrame();
        Input::EndFrame();
    }
    void Steps(int n, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) Step(seconds);
    }

    Scene scene;
};

}  // namespace engine::testing
