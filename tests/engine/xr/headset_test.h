#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/world.h"
#include "engine/xr/headset_device.h"
#include "engine/xr/xr_input.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"
#include "test_runtime.h"

namespace Testing {

/// The test runtime, chosen for the loader, with a fresh headset. When it ends, after everything
/// else in the test, no rule may have been broken.
struct TestRuntime {
    static constexpr XrSpaceLocationFlags Tracked =
        XR_SPACE_LOCATION_ORIENTATION_VALID_BIT | XR_SPACE_LOCATION_POSITION_VALID_BIT |
        XR_SPACE_LOCATION_ORIENTATION_TRACKED_BIT | XR_SPACE_LOCATION_POSITION_TRACKED_BIT;

    TestRuntime() {
        TestXr::Reset();
        setenv("XR_RUNTIME_JSON", TestXr::ManifestPath().c_str(), 1);
    }
    TestRuntime(const TestRuntime&) = delete;
    TestRuntime& operator=(const TestRuntime&) = delete;
    ~TestRuntime() { EXPECT_THAT(TestXr::TakeFaults(), ::testing::IsEmpty()); }
};

/// A world with a black-backed camera, and the test runtime's headset to be connected to it.
class HeadsetTest : public ::testing::Test {
protected:
    HeadsetTest() {
        camera.clearMode = Engine::ClearMode::SolidColor;
        camera.backgroundColor = Engine::Colors::Black;
    }

    Engine::HeadsetDevice& Connect() {
        return Engine::Use<Engine::XrInput>().Attach<Engine::HeadsetDevice>();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step();
    }

    /// Steps until the runtime gives the program input, or fails.
    void StepUntilFocused() {
        constexpr int MostFrames = 10;
        for (int i = 0; i < MostFrames && !Focused(); ++i) Step();
        ASSERT_TRUE(Focused());
    }

    static bool Focused() {
        const auto& states = TestXr::States();
        return !states.empty() && states.back() == XR_SESSION_STATE_FOCUSED;
    }

    static const Engine::DeviceState& State() { return Engine::Use<Engine::XrInput>().State(); }

    TestRuntime runtime;  // First, so that its check comes after the world has gone.
    TemporaryFolder content;
    TemporaryFolder data;
    LogCapture log;
    Engine::World world{{.contentFolder = content.Path(), .dataFolder = data.Path()}};
    Engine::Camera& camera = Engine::CreateObject("Camera").AddComponent<Engine::Camera>();
};

}  // namespace Testing
