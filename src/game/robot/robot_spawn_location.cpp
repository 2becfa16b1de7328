/*
 * Builds the level's robot at this marker from the application's templates: first the character,
 * then the optional interaction object, and last the `RobotLevelMovement` that keeps it near the
 * player.
 */
#include "game/robot/robot_spawn_location.h"

#include "engine/system/log.h"
#include "game/core/app.h"
#include "game/robot/robot_character.h"
#include "game/robot/robot_level_movement.h"

namespace Robot {

using namespace Engine;

void RobotSpawnLocation::SpawnRobot() {
    const Game::App* app = Game::App::Instance();
    if (!app || !app->RobotCharacterPrefab()) return;
    Log::Info("Spawning robot.");

    // Only the yaw is kept, so a tilted marker still gives an upright robot.
    const Pose pose{GetObject().Position(), Yaw(EulerAngles(GetObject().Rotation()).y)};
    Object& robot = Instantiate(app->RobotCharacterPrefab(), pose);
    robot.SetName("RobotCharacter");
    if (const Template& interaction = app->RobotXRInteractionPrefab()) {
        const RobotCharacter* character = robot.GetComponent<RobotCharacter>();
        Object* bodyCenter = character ? character->BodyCenter() : nullptr;
        if (!bodyCenter) Log::Warning("RobotSpawnLocation: the robot has no body centre");
        // Falls back to the robot itself as parent, because `RobotXRInteraction` looks for its
        // `RobotCharacter` among its parents.
        Instantiate(interaction, bodyCenter ? bodyCenter : &robot).SetName("RobotXRInteraction");
    }
    robot.AddComponent<RobotLevelMovement>();
}

}  // namespace Robot
