#include "game/menus/scene_menu.h"

#include "engine/assets/catalogue.h"
#include "engine/audio/audio_clip.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/menus/scene_menu_test.h"
#include "game/robot/robot_audio.h"
#include "game/robot/robot_character.h"
#include "support/media_files.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;

class SceneMenus : public SceneMenuTest {
protected:
    void PressFaceButtons(bool left, bool right) {
        if (left) user.Hand(HandSide::Left).buttons.Set(ControllerButton::One, true);
        if (right) user.Hand(HandSide::Right).buttons.Set(ControllerButton::Two, true);
        Step();
        for (const HandSide side : BothHands) user.Hand(side).buttons.ReleaseAll();
        Step();
    }
};

// Only listed categories get buttons, in the list's order, and only the active locations of a
// listed category are shown; a listed category without any still has its button.
TEST_F(SceneMenus, ListsTheActiveLocationsOfEachListedCategory) {
    SceneMenu& menu = MakeLevel({"Outside", "Inside", "Empty"}, {{"Inside", "Hall"},
                                                                 {"Outside", "Yard"},
                                                                 {"Roof", "Roof"},
                                                                 {"Outside", "Gate", {}, false},
                                                                 {"Outside", "Road"}});
    std::vector<std::string> names;
    for (const auto& button : menu.categoryButtonsList->CategoryButtons()) {
        names.push_back(button->GetObject().Name());
    }
    EXPECT_THAT(names, ElementsAre("CategoryButton: [Outside]", "CategoryButton: [Inside]",
                                   "CategoryButton: [Empty]"));
    EXPECT_EQ(menu.Config()->LocationCategoriesMapping().count("Empty"), 0u);

    // The first category is chosen at once, and its button alone is lit.
    EXPECT_EQ(Subtitle(menu), "[Yard]");
    const auto& buttons = menu.categoryButtonsList->CategoryButtons();
    EXPECT_EQ(buttons[0]->corneredBackgroundButton->NormalColor().a, 1);
    EXPECT_EQ(buttons[1]->corneredBackgroundButton->NormalColor().a, 0);
    Viewer(menu).NextButtonClicked();
    EXPECT_EQ(Subtitle(menu), "[Road]");
    Viewer(menu).NextButtonClicked();
    EXPECT_EQ(Subtitle(menu), "[Yard]");

    menu.SelectCategory("Empty");
    EXPECT_EQ(Subtitle(menu), "");
    EXPECT_FALSE(Shown(Viewer(menu).jumpButton));
    EXPECT_FALSE(Picture(menu).container->GetObject().ActiveSelf());
}

// A label of two lines makes its button taller, for good.
TEST_F(SceneMenus, ACategoryWhoseLabelWrapsGetsATallerButton) {
    SceneMenu& menu = MakeLevel({"Short", "A category whose name takes two lines"}, {});
    Step();
    const auto& buttons = menu.categoryButtonsList->CategoryButtons();
    const float normal = RectOf(*buttons[0]).Height();
    EXPECT_EQ(RectOf(*buttons[1]).Height(), CategoryButton::TwoLineHeight);
    buttons[1]->labelText->SetText("Short");
    Step();
    EXPECT_EQ(RectOf(*buttons[1]).Height(), CategoryButton::TwoLineHeight);
    EXPECT_NE(normal, CategoryButton::TwoLineHeight);
}

TEST_F(SceneMenus, ShowsItsContentForAMomentAndHidesItOutsideTheGalleryWithTheExitShown) {
    SceneMenu& menu = MakeLevel({"Outside"}, {{"Outside", "Yard"}});
    EXPECT_TRUE(menu.Opened());
    Wait(0.15f);
    EXPECT_FALSE(menu.Opened());
    EXPECT_TRUE(Shown(menu.exitControls));
    EXPECT_EQ(InGameMenu::OpenedInstance(), nullptr);
}

// Hidden, a menu opened in that moment would still count as open and keep the rays on.
TEST_F(SceneMenus, AMenuOpenedBeforeItsContentIsHiddenStaysOpen) {
    SceneMenu& menu = MakeLevel({"Outside"}, {{"Outside", "Yard"}});
    menu.Open();
    Wait(0.15f);
    EXPECT_TRUE(menu.Opened());
    menu.Close();
    EXPECT_EQ(Rays(), "");
}

// Both controllers' face buttons in one frame toggle it twice. The buttons and the walk away
// ignore the lock that a playing tutorial sets.
TEST_F(SceneMenus, FaceButtonsToggleItAndTheyAndTheWalkAwayCloseItDuringATutorial) {
    SceneMenu& menu = MakeLevel({"Outside"}, {{"Outside", "Yard"}});
    Wait(0.15f);
    PressFaceButtons(true, true);
    EXPECT_FALSE(menu.Opened());
    PressFaceButtons(false, true);
    EXPECT_TRUE(menu.Opened());

    menu.TutorialButtonClicked();
    EXPECT_TRUE(menu.GetObject().GetComponent<InGameMenu>()->closeLock);
    PressFaceButtons(true, false);
    EXPECT_FALSE(menu.Opened());
    EXPECT_FALSE(menu.tutorialUI->GetObject().ActiveSelf());
    EXPECT_TRUE(Shown(menu.menuUIGameObject));
    EXPECT_FALSE(menu.GetObject().GetComponent<InGameMenu>()->closeLock);
}

TEST_F(SceneMenus, ClosesOnlyWhenTheFeetAreMoreThanTwoMetresAway) {
    SceneMenu& menu = MakeLevel({"Outside"}, {{"Outside", "Yard"}});
    Wait(0.15f);
    for (const auto& [metres, staysOpen] : {std::pair{2.0f, true}, {2.1f, false}}) {
        StandAt({0, 0, 0});
        menu.Open();
        const Vec3 away = menu.GetObject().Position() + Vec3{metres, 0, 0};
        StandAt({away.x, menu.GetObject().Position().y, away.z});
        EXPECT_EQ(menu.Opened(), staysOpen) << metres;
        menu.Close();
    }
}

// A menu opened for the tutorial alone closes when it is skipped; one opened by the visitor goes
// back to its locations.
TEST_F(SceneMenus, TheTutorialEndsWhereItWasOpenedFrom) {
    SceneMenu& menu = MakeLevel({"Outside"}, {{"Outside", "Yard"}});
    Wait(0.15f);
    menu.OpenAndPlayTutorial();
    EXPECT_FALSE(Shown(menu.menuUIGameObject));
    EXPECT_TRUE(Shown(menu.closeTutorialButton));
    EXPECT_FALSE(Shown(menu.openTutorialButton));
    Step();
    EXPECT_EQ(menu.closeTutorialButtonText->Text(), "[Menu.Tutorial.Skip]");
    menu.ExitTutorialButtonClicked();
    EXPECT_FALSE(menu.Opened());

    menu.Open();
    menu.TutorialButtonClicked();
    EXPECT_EQ(menu.closeTutorialButtonText->Text(), "[Menu.Tutorial.Back]");
    menu.ExitTutorialButtonClicked();
    EXPECT_TRUE(menu.Opened());
    EXPECT_TRUE(Shown(menu.menuUIGameObject));
    EXPECT_TRUE(Shown(menu.openTutorialButton));
}

// The tutorial silences the robot and hides it; any ending of the tutorial, a closing by the face
// buttons included, brings it back.
TEST_F(SceneMenus, TheTutorialHidesAndSilencesTheRobotUntilItEnds) {
    SceneMenu& menu = MakeLevel({"Outside"}, {{"Outside", "Yard"}});
    Object& robot = CreateObject("Robot", [](Object& root) {
        root.AddComponent<NavMeshAgent>();
        root.AddComponent<Robot::RobotCharacter>();
        Object& voice = root.AddChild("Voice");
        voice.AddComponent<AudioSource>();
        voice.AddComponent<Robot::RobotAudio>();
    });
    Robot::RobotAudio& voice = *robot.GetComponentInChildren<Robot::RobotAudio>();
    Encode(Tone("0.5", 5), content.Path() / "hello.mp3");
    Wait(0.15f);

    voice.Speak(LoadAsset<AudioClip>("hello.mp3"));
    Step();
    ASSERT_TRUE(voice.IsSpeaking());
    menu.Open();
    menu.TutorialButtonClicked();
    EXPECT_FALSE(voice.IsSpeaking());
    EXPECT_FALSE(robot.ActiveSelf());
    menu.ExitTutorialButtonClicked();
    EXPECT_TRUE(robot.ActiveSelf());

    menu.TutorialButtonClicked();
    EXPECT_FALSE(robot.ActiveSelf());
    PressFaceButtons(true, false);
    EXPECT_FALSE(menu.Opened());
    EXPECT_TRUE(robot.ActiveSelf());
}

TEST_F(SceneMenus, AContentSceneWithoutTheApplicationHasNoMenu) {
    Destroy(App::Instance()->GetObject());
    Step();
    Object& root = CreateObject("Locations");
    root.AddComponent<SceneMenuConfig>().locationCategories = {"Outside"};
    Step(2);
    EXPECT_EQ(Find<SceneMenu>(), nullptr);
}

}  // namespace
}  // namespace Testing
