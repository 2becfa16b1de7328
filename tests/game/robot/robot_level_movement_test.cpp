#include "game/robot/robot_level_movement.h"

#include "game/robot/robot_test.h"
#include "support/near.h"

namespace Testing {
namespace {

using Engine::Vec3;

/// A 40 m floor split by a wall along x = 0, open only at its far end (z 14 to 20), and a raised
/// floor that no ramp reaches. The robot stands still, so that only the watchdog moves it.
class Watchdog : public RobotTest {
protected:
    Watchdog() {
        MakeFloor(Engine::TestLevel{}
                      .Floor({}, 40)
                      .Block({-0.5f, 0, -20}, {0.5f, 3, 14})
                      .Floor({-12, 1.5f, -10}, 6));
    }

    Robot::RobotCharacter& MakeStillRobot(Vec3 at) {
        Robot::RobotCharacter& made = MakeRobot(at);
        made.GetObject().AddComponent<Robot::RobotLevelMovement>();
        Step();
        made.RobotAIMovement()->SetFollowPlayerLock(true);
        return made;
    }

    static Vec3 Standing(const Robot::RobotCharacter& robot) {
        return robot.GetObject().Position();
    }
};

// The way round the wall from one side to the other is about 34 m, though the player is 16 m away.
TEST_F(Watchdog, BehindAWallItTeleportsToOneOfTheSixPointsAroundThePlayer) {
    const Robot::RobotCharacter& robot = MakeStillRobot({-8, 0, 0});
    MakePlayer({8, 0, 0});
    Wait(1.9f);
    EXPECT_THAT(Standing(robot), Near({-8, 0, 0}, 0.2f)) << "its first look comes after 2 s";
    Wait(0.2f);
    // The player faces +z, so their right is +x.
    const Vec3 landings[] = {{10, 0, 2}, {6, 0, 2}, {10, 0, -2}, {6, 0, -2}, {10, 0, 0}, {6, 0, 0}};
    EXPECT_TRUE(std::ranges::any_of(
        landings, [&](Vec3 landing) { return glm::distance(landing, Standing(robot)) < 0.2f; }))
        << Standing(robot).x << ", " << Standing(robot).z;
}

// Beyond the wall's end the player is 16 m away along a straight walk: it leaves the robot to walk
// and looks again only 5 s later, when a way of about 35 m round the wall has it teleport.
TEST_F(Watchdog, AWalkableWayPutsItToSleepForFiveSeconds) {
    const Robot::RobotCharacter& robot = MakeStillRobot({-8, 0, 17});
    Engine::Object& player = MakePlayer({8, 0, 17});
    Wait(2.5f);
    player.SetPosition({8, 0, -10});
    Wait(4.4f);
    EXPECT_THAT(Standing(robot), Near({-8, 0, 17}, 0.2f));
    Wait(0.2f);
    EXPECT_LT(glm::distance(Standing(robot), player.Position()), 3);
}

TEST_F(Watchdog, ToAFloorItCannotReachItTeleportsAndFallsSilent) {
    Robot::RobotCharacter& robot = MakeStillRobot({-12, 0, 6});
    MakePlayer({-12, 1.5f, -10});
    const auto talk = Clip("talk", 5);
    robot.RobotAudio()->Speak(talk);
    Wait(2.1f);
    EXPECT_NEAR(Standing(robot).y, 1.5f, 0.1f);
    EXPECT_LT(glm::distance(Standing(robot), Vec3{-12, 1.5f, -10}), 3);
    EXPECT_FALSE(robot.RobotAudio()->IsSpeaking());
    EXPECT_THAT(signalClips, ::testing::ElementsAre(talk));
}

// Standing half a metre above the floor, the player has no point around them at their own height,
// so the robot stays; it looks again 2 s later.
TEST_F(Watchdog, WithoutALandingAtThePlayersHeightItStaysAndTriesAgain) {
    const Robot::RobotCharacter& robot = MakeStillRobot({-8, 0, 0});
    Engine::Object& player = MakePlayer({8, 0.5f, 0});
    Wait(2.5f);
    EXPECT_THAT(Standing(robot), Near({-8, 0, 0}, 0.2f));
    player.SetPosition({8, 0, 0});
    Wait(1.4f);
    EXPECT_THAT(Standing(robot), Near({-8, 0, 0}, 0.2f));
    Wait(0.2f);
    EXPECT_LT(glm::distance(Standing(robot), player.Position()), 3);
}

}  // namespace
}  // namespace Testing
