#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/find.h"
#include "engine/scene/world.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace Testing {

/// A fixture with an empty world, whose content and data folders are temporary.
class WorldTest : public ::testing::Test {
protected:
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step();
    }
    void Wait(float seconds) { Step(std::lround(seconds / Engine::World::FixedFrameTime)); }

    /// A new top object with one component, which is awake by the time it is returned.
    template <typename T, typename... Args>
    T& Spawn(Args&&... args) {
        return Engine::CreateObject("Object").AddComponent<T>(std::forward<Args>(args)...);
    }

    TemporaryFolder content;
    TemporaryFolder data;
    LogCapture log;
    Engine::World world{{.contentFolder = content.Path(), .dataFolder = data.Path()}};
};

}  // namespace Testing
