#include "game/robot/robot_auto_speech.h"

#include "game/tutorial/tutorial_test.h"

namespace Testing {
namespace {

using AutoSpeech = TutorialTest;

// A tour that only waits for its start leaves the robot free; one under way, or any lesson, keeps
// it to the tutorial; without a robot there is no one to speak.
TEST_F(AutoSpeech, SpeaksOnlyWhenNoTutorialLeadsTheRobot) {
    auto& speech = Spawn<Robot::RobotAutoSpeech>();
    speech.robotSpeech = Clip("remark", 3);
    auto& tour = Spawn<Robot::RobotGalleryRoomTutorial>();
    Step();
    const auto saysItsRemark = [&] {
        speech.SpeakRobot();
        const bool said = Saying() == speech.robotSpeech;
        robot->RobotAudio()->StopSpeaking();
        return said;
    };

    EXPECT_TRUE(saysItsRemark()) << "the tour waits for its start";
    tour.StartTutorial();
    EXPECT_FALSE(saysItsRemark()) << "the tour is under way";
    tour.CancelTutorial();
    EXPECT_TRUE(saysItsRemark()) << "the tour is over";

    auto& lesson = Spawn<Robot::RobotSceneTutorial>();
    Step();
    EXPECT_FALSE(saysItsRemark()) << "a lesson stands in the level";
    Engine::Destroy(lesson.GetObject());
    Engine::Destroy(robot->GetObject());
    Step();
    speech.SpeakRobot();
    EXPECT_THAT(log.problems, ::testing::IsEmpty());
}

}  // namespace
}  // namespace Testing
