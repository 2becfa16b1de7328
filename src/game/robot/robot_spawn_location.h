#pragma once

#include "game/robot/robot_marker.h"

namespace Robot {

/// Creates the level's robot on its first frame, from the application's templates.
class RobotSpawnLocation final : public RobotMarker {
public:
    /// Does nothing without the application object.
    void SpawnRobot();

private:
    void Start() override { SpawnRobot(); }
};

}  // namespace Robot
