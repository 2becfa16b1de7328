/*
 * Checks that a spawn point builds a complete robot once an application exists to supply the
 * templates, and does nothing before that. The one test uses a single point twice, first over a
 * frame without an application and then by a direct call with one. It finds the result through the
 * robot's static instance.
 */
#include "game/robot/robot_spawn_location.h"

#include "engine/math/rotation.h"
#include "game/core/app.h"
#include "game/robot/robot_level_movement.h"
#include "game/robot/robot_test.h"
#include "game/robot/robot_xr_interaction.h"
#include "support/near.h"

namespace Testing {
namespace {

using Engine::Vec3;

using Spawning = RobotTest;

// Without the application a spawn point makes nothing and says nothing. With it, the robot stands
// upright, turned by the point's yaw alone, with its interaction in its template's place under the
// body centre and the watchdog that keeps it near the player.
TEST_F(Spawning, MakesAnUprightRobotWithItsInteractionAndWatchdogOnlyForTheApplication) {
    MakeFloor();
    Engine::Object& point = Engine::CreateObject("Spawn Point");
    point.SetPosition({1, 0, 2});
    // The pitch of 20 and the roll of 10 must be dropped. The yaw of 90 stays and turns forward
    // from +z to +x, while up remains {0, 1, 0}.
    point.SetRotation(Engine::Euler(20, 90, 10));
    auto& spawn = point.AddComponent<Robot::RobotSpawnLocation>();
    Step();
    EXPECT_EQ(Robot::RobotCharacter::Instance(), nullptr);
    EXPECT_THAT(log.lines, ::testing::IsEmpty());

    // The application comes after the point's first frame, so the robot below results from the
    // explicit SpawnRobot call.
    auto& app = Spawn<Game::App>();
    app.robotCharacterPrefab = {"Robot", [](Engine::Object& robot) {
                                    robot.AddComponent<Engine::NavMeshAgent>();
                                    robot.AddComponent<Robot::RobotAIMovement>();
                                    // The interaction is parented to this child, so the template
                                    // has to set it.
                                    robot.AddComponent<Robot::RobotCharacter>().bodyCenter =
                                        robot.AddChild("Body Centre");
                                }};
    app.robotXRInteractionPrefab = {"Interaction", [](Engine::Object& reach) {
                                        // A non-zero offset shows that the template's local place
                                        // survives the parenting.
                                        reach.SetLocalPosition({0, 0.1f, 0});
                                        reach.AddComponent<Robot::RobotXRInteraction>();
                                    }};
    spawn.SpawnRobot();
    // The exact match also rules out a second spawn, which would log the line twice.
    EXPECT_THAT(log.lines, ::testing::ElementsAre("Spawning robot."));

    const Robot::RobotCharacter* robot = Robot::RobotCharacter::Instance();
    ASSERT_NE(robot, nullptr);
    const Engine::Object& body = robot->GetObject();
    EXPECT_EQ(body.Name(), "RobotCharacter");
    EXPECT_THAT(body.Position(), Near({1, 0, 2}, 0.05f));
    EXPECT_THAT(body.Forward(), Near({1, 0, 0}, 1e-3f));
    EXPECT_THAT(body.Up(), Near({0, 1, 0}, 1e-3f));
    EXPECT_NE(body.GetComponent<Robot::RobotLevelMovement>(), nullptr);

    const auto* interaction = body.GetComponentInChildren<Robot::RobotXRInteraction>();
    ASSERT_NE(interaction, nullptr);
    EXPECT_EQ(interaction->GetObject().Name(), "RobotXRInteraction");
    EXPECT_EQ(interaction->GetObject().Parent(), robot->BodyCenter());
    EXPECT_THAT(interaction->GetObject().LocalPosition(), Near({0, 0.1f, 0}));
}

}  // namespace
}  // namespace Testing
