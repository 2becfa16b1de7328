#include "game/robot/robot_character.h"
#include "game/robot/robot_xr_interaction.h"
#include "game/tutorial/robot_gallery_room_tutorial.h"
#include "game/tutorial/robot_scene_tutorial.h"
#include "game/tutorial/robot_video_player.h"
#include "support/first_video.h"
#include "support/visit.h"

namespace Testing {
namespace {

using Robot::TutorialPhase;

// The robot's tour of the gallery on a first visit, as the gallery builds it: it begins once the
// room has its models, says its clips in turn, shows the teleport's pictures from above the robot,
// and takes the visitor's jump for a success.
TEST(RobotTourVisit, GreetsExplainsAndShowsTheTeleportOnItsPanel) {
    Visit visit;
    visit.Play(std::string("input controllers\n") + SkipTheFirstVideo +
               "until \"Scene [wind_turbine_small] loaded\" 10\nwait 6.6");
    const auto* tour = Engine::Find<Robot::RobotGalleryRoomTutorial>();
    ASSERT_NE(tour, nullptr);
    EXPECT_EQ(tour->CurrentPhase(), TutorialPhase::WelcomeGreeting);
    EXPECT_FALSE(Engine::Find<Robot::RobotXRInteraction>()->Active());
    EXPECT_TRUE(Robot::RobotCharacter::Voice()->IsSpeaking())
        << "the greeting is in the cooked words";

    visit.Play("until \"RobotAudio.AudioCompleted\" 15\nuntil \"RobotAudio.AudioCompleted\" 15");
    EXPECT_EQ(tour->CurrentPhase(), TutorialPhase::Teleport);
    visit.Play("wait 2.5");
    const Robot::RobotVideoPlayer* panel = Robot::RobotVideoPlayer::Instance();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->CurrentVideo(), nullptr);
    EXPECT_EQ(panel->CurrentVideo()->FrameSprites().size(), 3u) << "the drawings are cooked";
    const Engine::Vec3 above = Robot::RobotCharacter::Instance()->GetObject().Position();
    EXPECT_NEAR(panel->GetObject().Position().y - above.y, 1.5f, 1e-3f);

    visit.Play(
        "aim right -1 0 -4\nstick right 0 1\nwait 0.3\nstick right 0 0\n"
        "until \"PlayerTeleportedEvent\" 2");
    EXPECT_EQ(tour->CurrentPhase(), TutorialPhase::TeleportSuccess);
    EXPECT_FALSE(panel->Opened());
}

// The whole road with controllers: a jump, the scene menu opened and closed, a model chosen on a
// table; the tour then ends and the first level after it gets the robot's lesson, once.
TEST(RobotTourVisit, TheWholeRoadGivesTheNextLevelItsLesson) {
    Visit visit;
    visit.Play(std::string("input controllers\n") + SkipTheFirstVideo + R"(
until "Scene [wind_turbine_small] loaded" 10
until "RobotAudio.AudioCompleted" 20
until "RobotAudio.AudioCompleted" 20
wait 3
aim right -1 0 -4
stick right 0 1
wait 0.3
stick right 0 0
until "PlayerTeleportedEvent" 2
until "RobotAudio.AudioCompleted" 10
wait 1
press right one
release right one
until "InGameMenuOpenedEvent" 2
press right one
release right one
head -6.2 1.6 0.4 270 30
wait 1
aim right "TableMenuButton [pwr_reactor_small]"
press right trigger
wait 1.3
release right trigger
until "Scene [pwr_reactor_small] loaded" 5
wait 0.6)");
    const auto* tour = Engine::Find<Robot::RobotGalleryRoomTutorial>();
    EXPECT_EQ(tour->CurrentPhase(), TutorialPhase::NotStarted) << "it has ended";
    EXPECT_TRUE(Engine::Find<Robot::RobotXRInteraction>()->Active());
    EXPECT_TRUE(Robot::RobotSceneTutorial::TutorialEnabled);

    visit.Play(R"(aim right "Visit at full size"
press right trigger
until "SceneLoaded pwr_reactor" 10
release right trigger
wait 1)");
    EXPECT_NE(Engine::Find<Robot::RobotSceneTutorial>(), nullptr);
    EXPECT_FALSE(Robot::RobotSceneTutorial::TutorialEnabled);
    EXPECT_FALSE(Engine::Find<Robot::RobotXRInteraction>()->Active()) << "the lesson leads";
    visit.Play("wait 22");
    EXPECT_TRUE(Engine::Find<Robot::RobotXRInteraction>()->Active());
}

}  // namespace
}  // namespace Testing
