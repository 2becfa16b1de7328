#pragma once

#include "engine/assets/load_handle.h"
#include "engine/scene/component.h"

namespace Game {

/// Tries an additive scene load: two seconds after its first frame it loads the table copy of the
/// PWR plant beside the current scene. A load that fails is logged as a warning.
class RoomTest final : public Engine::Component {
public:
    static constexpr const char* SceneLabel = "pwr_npp_small";
    static constexpr float LoadDelay = 2;  ///< Seconds after the first frame.
    static constexpr int ScenePriority = 100;

    void LoadScene();

private:
    void Start() override { CallLater(&RoomTest::LoadScene, LoadDelay); }

    Engine::Routine LoadAsync();

    /// Held here rather than by the routine, so that switching the object off keeps the scene.
    Engine::SceneHandle loading;
};

}  // namespace Game
