/*
 * Checks how the robot answers hand poses and the laser, and that it can be switched off. Poses
 * arrive through the global event, while hovers call the interaction's handlers directly. The
 * outcome is read from the face: cell 5 at rest, 18 when surprised and one of SmileIndices for a
 * smile.
 */
#include "game/robot/robot_xr_interaction.h"

#include "game/events/event_manager.h"
#include "game/interaction/laser_pointer.h"
#include "game/interaction/pose_event_dispatcher.h"
#include "game/robot/robot_test.h"

namespace Testing {
namespace {

class Interaction : public RobotTest {
protected:
    // The robot and the laser are member initialisers, so they exist before this body. The step
    // gives the robot a frame before the interaction joins it.
    Interaction() {
        Step();
        Engine::Object& child = robot.GetObject().AddChild("RobotXRInteraction");
        interaction = child.AddComponent<Robot::RobotXRInteraction>();
    }

    static void Pose(Game::PoseType type, bool active = true,
                     Game::PlayerHandType hand = Game::PlayerHandType::Right) {
        Game::EventManager::Invoke(Game::PoseEventDispatcher::HandPoseEvent,
                                   Game::PoseEvent{type, hand, active});
    }
    bool Smiling() const {
        // Any of the smiles will do, since the tests do not rely on which one is picked.
        return std::ranges::find(Robot::RobotXRInteraction::SmileIndices, Cell(robot)) !=
               Robot::RobotXRInteraction::SmileIndices.end();
    }

    Robot::RobotCharacter& robot = MakeRobot();
    Engine::Ref<Robot::RobotXRInteraction> interaction;
    Game::LaserPointer& laser = Spawn<Game::LaserPointer>();
};

TEST_F(Interaction, AStopPoseFromEitherHandSmilesForASecond) {
    for (const auto hand : {Game::PlayerHandType::Left, Game::PlayerHandType::Right}) {
        Pose(Game::PoseType::Stop, false, hand);
        Pose(Game::PoseType::Paper, true, hand);
        EXPECT_EQ(Cell(robot), 5) << "an ending pose or another pose does nothing";
        Pose(Game::PoseType::Stop, true, hand);
        EXPECT_TRUE(Smiling()) << Cell(robot);
        Wait(0.95f);
        EXPECT_TRUE(Smiling());
        Wait(0.1f);
        EXPECT_EQ(Cell(robot), 5);
    }
}

TEST_F(Interaction, AStopPoseSilencesTheRobotThenSmiles) {
    robot.RobotAudio()->Speak(Clip("talk", 3));
    Wait(0.1f);
    Pose(Game::PoseType::Stop);
    EXPECT_FALSE(robot.RobotAudio()->IsSpeaking());
    EXPECT_EQ(signals.size(), 1u) << "its completion is raised";
    EXPECT_EQ(Cell(robot), 5);
    // The smile begins between 0.15 s and 0.25 s after the pose and lasts a second, so it is over
    // by 1.25 s.
    Wait(0.15f);
    EXPECT_EQ(Cell(robot), 5);
    Wait(0.1f);
    EXPECT_TRUE(Smiling());
    Wait(1);
    EXPECT_EQ(Cell(robot), 5);
}

TEST_F(Interaction, TheLaserSurprisesOnlyASilentRobot) {
    robot.RobotAudio()->Speak(Clip("talk", 3));
    // Cell 2 is neither the resting face nor the surprised one, so a wrong change would show.
    robot.RobotFace()->SetFaceIndex(2);
    interaction->OnLaserPointerEnter(laser);
    EXPECT_EQ(Cell(robot), 2);
    robot.RobotAudio()->StopSpeaking();

    interaction->OnLaserPointerEnter(laser);
    EXPECT_EQ(Cell(robot), 18);
    Wait(0.5f);
    interaction->OnLaserPointerExit(laser);
    EXPECT_EQ(Cell(robot), 18);
    // This hover comes at 0.5 s. Without a restart the look would end at 1 s, but it still holds
    // at 1.3 s and is gone at 1.55 s.
    interaction->OnLaserPointerEnter(laser);
    Wait(0.8f);
    EXPECT_EQ(Cell(robot), 18) << "a new hover restarts the second";
    Wait(0.25f);
    EXPECT_EQ(Cell(robot), 5);
}

TEST_F(Interaction, WhileInactiveOrSwitchedOffItAnswersNothing) {
    // The component's own flag comes first, then its object's: either one alone must silence it.
    interaction->SetActive(false);
    interaction->OnLaserPointerEnter(laser);
    Pose(Game::PoseType::Stop);
    EXPECT_EQ(Cell(robot), 5);

    interaction->SetActive(true);
    interaction->GetObject().SetActive(false);
    Pose(Game::PoseType::Stop);
    EXPECT_EQ(Cell(robot), 5) << "it hears poses only while enabled";
    interaction->GetObject().SetActive(true);
    Pose(Game::PoseType::Stop);
    EXPECT_TRUE(Smiling());
}

}  // namespace
}  // namespace Testing
