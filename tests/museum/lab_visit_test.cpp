/*
 * Checks that the gallery leads to the lab and that the lab's buttons, grabbable cube and pose
 * board work. The tests build script text, partly through Press, and hand it to Visit, then look
 * up scene objects or count trace lines to see the effect. The first test walks in from the
 * gallery, while the others share a fixture that begins in the lab and waits until it has loaded.
 */
#include "engine/interaction/grabbable.h"
#include "engine/scene/find.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "game/devel/grabbable_cube.h"
#include "game/devel/lab_cube.h"
#include "game/devel/lab_markers.h"
#include "game/devel/pose_info_table.h"
#include "game/robot/robot_character.h"
#include "support/first_video.h"
#include "support/visit.h"

namespace Testing {
namespace {

using namespace Engine;

/// Points the right controller's ray at `name` and pulls the trigger, as a visitor would.
std::string Press(const std::string& name) {
    // The text ends in a newline, so presses can be chained with each other and with further
    // lines. Its waits add up to half a second, which counts towards any timing around it.
    return "aim right \"" + name +
           "\"\nwait 0.2\npress right trigger\nwait 0.1\nrelease right trigger\nwait 0.2\n";
}

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const auto& scene : LoadedScenes().All()) names.push_back(scene->Name());
    return names;
}

// From the gallery, by the small plaque beside the about poster: the lab opens with its marker
// and no warning, and the robot has begun to speak three seconds after it opened.
TEST(LabVisit, TheGallerysPlaqueOpensTheLabWhereTheRobotSpeaks) {
    Visit visit;
    visit.Play(SkipTheFirstVideo);
    // In front of the about poster, where the controllers' rays come on.
    visit.Play("head -4.8 1.5 -2.2 180 10\nwait 0.3\n" + Press("Lab Button") +
               "until \"SceneLoaded Lab\" 3\nwait 2.5");
    ASSERT_NE(Find<Game::LabLevel>(), nullptr);
    const Robot::RobotAudio* voice = Robot::RobotCharacter::Voice();
    ASSERT_NE(voice, nullptr);
    // Still silent about 2.5 s after the lab opened and speaking a second later, so the speech
    // must begin between the two checks.
    EXPECT_FALSE(voice->IsSpeaking());
    visit.Play("wait 1");
    EXPECT_TRUE(voice->IsSpeaking());
}

class InTheLab : public ::testing::Test {
protected:
    InTheLab() { visit.Play("until \"SceneLoaded Lab\"\ninput controllers\nwait 0.5"); }

    // Members are initialised before the constructor's body runs, so the visit already exists when
    // that body waits for the lab.
    Visit visit{{.scene = "Lab"}};
};

TEST_F(InTheLab, ItsButtonsLogSpawnCubesAndLoadATableCopy) {
    visit.Play(Press("Log Message"));
    EXPECT_EQ(visit.Count("Hello from the lab"), 1);

    visit.Play(Press("Spawn Lab Cube") + Press("Spawn Lab Cube"));
    std::vector<std::string> cubes;
    for (const Game::LabCube* cube : FindAll<Game::LabCube>()) {
        cubes.push_back(cube->GetObject().Name());
    }
    // The whole list is compared, so a third cube, a repeated number or another order fails.
    EXPECT_EQ(cubes, (std::vector<std::string>{"LabCube [0]", "LabCube [1]"}));

    visit.Play(Press("Start Room Test") + "wait 3");
    EXPECT_THAT(SceneNames(), testing::Contains("pwr_npp_small"));
}

TEST_F(InTheLab, ItsWayToTheGalleryIsTheRobotPanelsButton) {
    visit.Play(Press("Teleport Selected") + "until \"SceneLoaded gallery_room\" 3");
    EXPECT_EQ(Find<Game::LabLevel>(), nullptr);
}

TEST_F(InTheLab, TheCubeIsGrabbedAndForcedOutOfTheHand) {
    const auto* tester = Find<Game::GrabbableCube>();
    ASSERT_NE(tester, nullptr);
    const auto* cube = tester->GetObject().GetComponent<Grabbable>();
    ASSERT_NE(cube, nullptr);
    visit.Play(
        "head 0 1.5 4.6 0 30\nreach left \"Grabbable Cube\"\nwait 0.6\npress left grip\n"
        "wait 0.2");
    EXPECT_TRUE(cube->Held());
    EXPECT_GE(visit.Count("GrabbableOnWhenPointerEventRaised: Select"), 1);
    // The left grip is never released in the script, so the cube can only leave the hand through
    // the button, which the right controller presses.
    visit.Play(Press("Force Drop"));
    EXPECT_FALSE(cube->Held());
}

TEST_F(InTheLab, ThePoseBoardListsEachHandsPoses) {
    visit.Play("head -3.2 1.6 3.4 -90 5\ninput hands\npose left Paper\npose right Point\nwait 0.5");
    const auto* board = Find<Game::PoseInfoTable>();
    ASSERT_NE(board, nullptr);
    // Each hand holds a different pose, so a board that swapped the two sides would fail.
    EXPECT_EQ(board->leftHandText->Text(), "Left Hand:\n\nPaper");
    EXPECT_EQ(board->rightHandText->Text(), "Right Hand:\n\nPoint");
}

}  // namespace
}  // namespace Testing
