#pragma once

#include "engine/scene/component.h"

namespace Robot {

/// Marks the point of the player's rig, at floor level, that the robot follows and faces.
class RobotFollowPlayer final : public Engine::Component {
public:
    /// The marker that is enabled, or null.
    static RobotFollowPlayer* Current() { return current.Get(); }

private:
    void OnEnable() override { current = this; }
    void OnDisable() override {
        if (current == this) current = nullptr;
    }

    static inline Engine::Ref<RobotFollowPlayer> current;
};

}  // namespace Robot
