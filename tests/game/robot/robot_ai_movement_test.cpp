/*
 * Lets a robot follow, wait or step aside on a floor and reads the outcome from its navigation
 * agent's path and destination. The fixture supplies robot and floor, and each test adds a player
 * when it needs one. The robot's settling time, its locks and its pause between side steps run on
 * the simulated clock, so the waits are chosen to fall just before or after those limits.
 */
#include "game/robot/robot_ai_movement.h"

#include "game/robot/robot_test.h"

namespace Testing {
namespace {

class Following : public RobotTest {
protected:
    // Members are initialized before this body runs, so the robot is made first and the floor
    // after it.
    Following() { MakeFloor(); }

    Engine::NavMeshAgent& Agent() const { return robot.Agent(); }

    Robot::RobotCharacter& robot = MakeRobot();
    Robot::RobotAIMovement& movement = *robot.RobotAIMovement();
};

TEST_F(Following, StandsForItsFirstSecondThenWalksToAFarPlayer) {
    MakePlayer({8, 0, 0});
    Wait(0.95f);
    EXPECT_FALSE(Agent().HasPath()) << "it settles first";
    // 0.95 + 0.1 = 1.05 s, so the two checks stand on either side of the first second.
    Wait(0.1f);
    ASSERT_TRUE(Agent().HasPath());
    EXPECT_NEAR(glm::distance(Agent().Destination(), Engine::Vec3{8, 0, 0}), 0, 0.1f);
    Wait(4);
    const float apart = glm::distance(robot.GetObject().Position(), Engine::Vec3{8, 0, 0});
    EXPECT_LT(apart, 3.2f) << "it stops within three metres";
    EXPECT_GT(apart, 1.5f);
    EXPECT_GT(robot.GetObject().Forward().x, 0.95f) << "and faces the player";
}

TEST_F(Following, WithoutAPlayerItNeitherWalksNorTurns) {
    const Engine::Quat facing = robot.GetObject().Rotation();
    Wait(2);
    EXPECT_FALSE(Agent().HasPath());
    EXPECT_EQ(robot.GetObject().Rotation(), facing);
}

TEST_F(Following, TheLastLockCountsFromItsOwnCall) {
    // The settling time is waited out first, so that afterwards nothing but the lock can hold the
    // robot back.
    Wait(1.1f);
    movement.LockFollowPlayer(2);
    Wait(1);
    // The first lock would end at 2 s, but this call comes at 1 s and moves the end to 1 + 3 = 4
    // s. The checks at 3.9 s and 4.1 s would catch an unlock left over from the first.
    movement.LockFollowPlayer(3);
    Wait(2.9f);
    EXPECT_TRUE(movement.FollowPlayerLock());
    Wait(0.2f);
    EXPECT_FALSE(movement.FollowPlayerLock());

    movement.LockFollowPlayer(1);
    movement.SetFollowPlayerLock(true);
    // The timed lock of one second would have ended by now.
    Wait(2);
    EXPECT_TRUE(movement.FollowPlayerLock()) << "setting it cancels the timed unlock";

    MakePlayer({8, 0, 0});
    Wait(0.5f);
    EXPECT_FALSE(Agent().HasPath()) << "a locked robot does not follow";
}

TEST_F(Following, AFixedRobotStaysUntilReleasedAndAMoveOffTheFloorFails) {
    Wait(1.1f);
    robot.SetFixedPosition({0, 0, 2});
    MakePlayer({8, 0, 0});
    Wait(1);
    EXPECT_FALSE(Agent().HasPath());
    EXPECT_EQ(robot.GetObject().Position(), (Engine::Vec3{0, 0, 2}));

    robot.ReleaseFixedPosition();
    Wait(0.2f);
    ASSERT_TRUE(Agent().HasPath());
    const Engine::Vec3 destination = Agent().Destination();
    // No floor lies near z 40, so the move is refused and the destination set by following must
    // stay. A point half a metre past the edge is accepted instead and drawn back to the floor.
    EXPECT_FALSE(movement.MoveToPosition({0, 0, 40}, 1));
    EXPECT_EQ(Agent().Destination(), destination);
    EXPECT_TRUE(movement.MoveToPosition({0, 0, 20.5f}, 1));
    EXPECT_NEAR(Agent().Destination().z, 20, 0.3f) << "the nearest floor, short of the edge";
}

TEST_F(Following, ACrowdingPlayerMakesItStepAsideEveryTwoSecondsAtMost) {
    Engine::Object& player = MakePlayer({0, 0, 1.4f});
    // Stops just short of the first second, so the loop below sees the first side step happen.
    Wait(0.95f);
    std::vector<float> steps;  // Seconds at which a new destination was set.
    Engine::Vec3 destination = Agent().Destination();
    for (int frame = 0; frame < 72 * 5; ++frame) {
        // The player is put back at 1.4 m in each frame, so the robot cannot escape by walking and
        // only its own pause spaces the steps.
        player.SetPosition(robot.GetObject().Position() + Engine::Vec3{0, 0, 1.4f});
        Step();
        // A jump of more than half a metre counts as a new destination; smaller shifts are
        // ignored.
        if (glm::distance(Agent().Destination(), destination) > 0.5f) {
            steps.push_back(static_cast<float>(frame) / 72);
            const Engine::Vec3 from = robot.GetObject().Position();
            EXPECT_NEAR(glm::length(Engine::Horizontal(Agent().Destination() - from)), 2.5f, 0.1f);
            EXPECT_LT(Agent().Destination().z, from.z) << "away from the player";
        }
        destination = Agent().Destination();
    }
    // Two steps are needed for the loop below to compare even one gap.
    ASSERT_GE(steps.size(), 2u);
    EXPECT_LT(steps[0], 0.1f) << "the first once it has settled";
    // The bound is a little under 2 s because the times are whole frames of 1/72 s held as floats.
    for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_GE(steps[i] - steps[i - 1], 1.99f);
}

}  // namespace
}  // namespace Testing
