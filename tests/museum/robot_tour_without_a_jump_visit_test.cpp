#include <fmt/format.h>

#include "game/robot/robot_character.h"
#include "game/tutorial/robot_gallery_room_tutorial.h"
#include "game/tutorial/robot_video_player.h"
#include "support/first_video.h"
#include "support/visit.h"

namespace Testing {
namespace {

using Robot::TutorialPhase;

// A visitor with controllers who never jumps. The robot shows the jump on its panel for 10 s, then
// closes it and says that it saw none; once that is said it asks for the scene menu, with that
// menu's pictures 2 s later, and the menu's opening takes the tour on to the tables.
TEST(RobotTourWithoutAJumpVisit, AfterTenSecondsTheRobotSaysSoAndGoesOnToTheMenu) {
    Visit visit;
    // The greeting and the controls.
    visit.Play(std::string("input controllers\n") + SkipTheFirstVideo +
               "until \"RobotAudio.AudioCompleted\" 20\n"
               "until \"RobotAudio.AudioCompleted\" 15\n"
               "wait 9.95");
    const auto* tour = Engine::Find<Robot::RobotGalleryRoomTutorial>();
    const Robot::RobotVideoPlayer* panel = Robot::RobotVideoPlayer::Instance();
    ASSERT_NE(tour, nullptr);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(tour->CurrentPhase(), TutorialPhase::Teleport);
    EXPECT_EQ(panel->CurrentVideo(), tour->tutTeleportOvladaceVideo.get());

    visit.Play("wait 0.1");
    EXPECT_EQ(tour->CurrentPhase(), TutorialPhase::TeleportFail);
    EXPECT_FALSE(panel->Opened());
    EXPECT_TRUE(Robot::RobotCharacter::Voice()->IsSpeaking());

    // Its words for the failure move it on when they end, and not before.
    ASSERT_NE(tour->tutTeleportNeuspech, nullptr);
    const float failure = tour->tutTeleportNeuspech->Length();
    visit.Play(fmt::format("wait {}", failure - 0.2f));
    EXPECT_EQ(tour->CurrentPhase(), TutorialPhase::TeleportFail);
    visit.Play("wait 0.3");
    EXPECT_EQ(tour->CurrentPhase(), TutorialPhase::InGameMenu);
    visit.Play("wait 2.1");
    EXPECT_EQ(panel->CurrentVideo(), tour->tutMenuOvladaceVideo.get());

    visit.Play("press right one\nrelease right one\nuntil \"InGameMenuOpenedEvent\" 0.1");
    EXPECT_EQ(tour->CurrentPhase(), TutorialPhase::ExploreTables);
    EXPECT_FALSE(panel->Opened());
}

}  // namespace
}  // namespace Testing
