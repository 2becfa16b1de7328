#include "game/robot/robot_character.h"
#include "game/robot/robot_xr_interaction.h"
#include "game/tutorial/robot_gallery_room_tutorial.h"
#include "game/tutorial/robot_video_player.h"
#include "support/visit.h"

namespace Testing {
namespace {

using Robot::TutorialPhase;

// The robot's tour of the gallery on a first visit, as the gallery builds it: it begins once the
// room has its models, says its clips in turn, shows the teleport's pictures from above the robot,
// and takes the visitor's jump for a success.
TEST(RobotTourVisit, GreetsExplainsAndShowsTheTeleportOnItsPanel) {
    Visit visit;
    visit.Play("input controllers\nuntil \"Scene [wind_turbine_small] loaded\" 10\nwait 6.6");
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

}  // namespace
}  // namespace Testing
