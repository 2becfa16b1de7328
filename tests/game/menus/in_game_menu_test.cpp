/*
 * Checks the opening and closing of a menu by calls, by the start button and by hand poses, along
 * with its effect on the controller rays. The opened menu is shared by all menus, so opening a
 * second closes the first. Listeners on the menu's object record the notices, and `Rays` tells
 * which hands have their ray on.
 */
#include "game/menus/in_game_menu.h"

#include "game/interaction/pose_event_dispatcher.h"
#include "game/player/rig_test.h"

namespace Testing {
namespace {

struct Notices final : Component, InGameMenuListener {
    void OnOpen() override { heard += "open "; }
    void OnClose() override { heard += "close "; }
    std::string heard;
};

class Menus : public RigTest {
protected:
    static InGameMenu& MakeMenu() {
        auto& menu = CreateObject("Menu").AddComponent<InGameMenu>();
        menu.content = menu.GetObject().AddChild("Content");
        menu.content->SetActive(false);
        menu.openHandPose = PoseType::ThumbsUp;
        menu.closeHandPose = PoseType::ThumbsDown;
        return menu;
    }

    void PressStart() {
        Button(HandSide::Left, ControllerButton::Start, true);
        Button(HandSide::Left, ControllerButton::Start, false);
    }

    // Sends the event directly, so no hand has to be tracked; `active` false stands for a pose
    // that has ended.
    static void MakePose(PoseType pose, bool active = true) {
        EventManager::Invoke(PoseEventDispatcher::HandPoseEvent,
                             PoseEvent{pose, HandSide::Right, active});
    }

    InGameMenu& menu = MakeMenu();
};

TEST_F(Menus, OpensInFrontOfThePlayerAndClosesTheOther) {
    const auto& notices = menu.GetObject().AddComponent<Notices>();
    user.head = {{1, 1.7f, 0}, Euler(40, 90, 0)};
    Step();
    menu.Open(false);
    // The head looks along +x, and its 40 degrees of pitch do not count: the menu stands 0.6 m
    // ahead on the level. Its forward runs from a point 1.53 m high at the head to the menu, so it
    // points away from the player.
    EXPECT_THAT(menu.GetObject().Position(), Near({1.6f, 1.445f, 0}));
    EXPECT_THAT(menu.GetObject().Forward(), Near(Normalized({0.6f, 1.445f - 1.53f, 0})));

    InGameMenu& other = MakeMenu();
    other.Open(false);
    EXPECT_EQ(notices.heard, "open close ");
    EXPECT_EQ(InGameMenu::OpenedInstance(), &other);
    // The first menu's closing must not take away the rays that the second one needs.
    EXPECT_EQ(Rays(), "LR");
}

// A ray is given back once: closing a closed menu again leaves alone a ray switched on since.
TEST_F(Menus, GivesBackItsOwnRaysOnceEvenWhenOpenedOrClosedTwice) {
    // This ray is on before the menu opens, so closing must leave it on. The second `Open` must
    // not take the left ray, lit by the menu, for one that was on before.
    player.RightHand().SetControllerRayInteractorEnabled(true);
    menu.Open(false);
    menu.Open(false);
    EXPECT_EQ(Rays(), "LR");
    menu.Close(false);
    EXPECT_EQ(Rays(), "R");
    player.LeftHand().SetControllerRayInteractorEnabled(true);
    menu.Close(false);
    EXPECT_EQ(Rays(), "LR");
}

TEST_F(Menus, ButtonAndPosesToggleItUnlessLocked) {
    menu.openLock = true;
    PressStart();
    MakePose(PoseType::ThumbsUp);
    EXPECT_FALSE(menu.Opened());

    // The start button opens the menu now. `closeLock` must then hold off both ways of closing,
    // button and pose, and once it is lifted the same pose closes the menu.
    menu.openLock = false;
    PressStart();
    MakePose(PoseType::ThumbsUp);
    MakePose(PoseType::ThumbsDown, false);
    menu.closeLock = true;
    PressStart();
    MakePose(PoseType::ThumbsDown);
    EXPECT_TRUE(menu.Opened());

    menu.closeLock = false;
    MakePose(PoseType::ThumbsDown);
    EXPECT_FALSE(menu.Opened());
    MakePose(PoseType::ThumbsUp);
    EXPECT_TRUE(menu.Opened());
}

}  // namespace
}  // namespace Testing
