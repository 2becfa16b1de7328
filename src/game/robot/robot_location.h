#pragma once

#include "game/robot/robot_marker.h"

namespace Robot {

/// A waypoint that the robot can be sent to.
class RobotLocation final : public RobotMarker {
public:
    /// Sends the live robot here, if there is one and there is floor within a metre.
    void MoveRobot();
};

}  // namespace Robot
