/*
 * Asks the live robot's movement to go to this object's position, and locks player following only
 * if that request is accepted.
 */
#include "game/robot/robot_location.h"

#include "game/robot/robot_character.h"

namespace Robot {

void RobotLocation::MoveRobot() {
    constexpr float Tolerance = 1;
    constexpr float IgnoresPlayerFor = 2;
    const RobotCharacter* robot = RobotCharacter::Instance();
    RobotAIMovement* movement = robot ? robot->RobotAIMovement() : nullptr;
    if (movement && movement->MoveToPosition(GetObject().Position(), Tolerance)) {
        movement->LockFollowPlayer(IgnoresPlayerFor);
    }
}

}  // namespace Robot
