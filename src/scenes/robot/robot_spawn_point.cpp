/*
 * Adds a child at the spot's position, turned about the vertical by its yaw, and marks it with a
 * RobotSpawnLocation.
 */
#include "scenes/robot/robot_spawn_point.h"

#include "engine/scene/object.h"
#include "game/robot/robot_spawn_location.h"

namespace Scenes {

void AddRobotSpawnPoint(Engine::Object& root, const SpotPlan& spot) {
    Engine::Object& point = root.AddChild("Robot Spawn Point");
    point.SetLocalPose({spot.position, Engine::Yaw(spot.yaw)});
    point.AddComponent<Robot::RobotSpawnLocation>();
}

}  // namespace Scenes
