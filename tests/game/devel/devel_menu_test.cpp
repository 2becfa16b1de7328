/*
 * Exercises opening, closing and tab selection of the developer menu. Hand poses are sent as
 * events, while buttons and the player's position are changed on the simulated user and picked up
 * as frames run. The pose gesture and the held buttons keep their own timing, so the waits between
 * steps are part of what is tested.
 */
#include "game/devel/devel_menu.h"

#include "game/devel/devel_menu_test.h"
#include "game/events/app_events.h"
#include "game/interaction/pose_event_dispatcher.h"

namespace Testing {
namespace {

class DevelMenus : public DevelMenuTest {
protected:
    static void Scissors(HandSide side, bool active) {
        EventManager::Invoke(PoseEventDispatcher::HandPoseEvent,
                             PoseEvent{PoseType::Scissors, side, active});
    }

    /// Holds One on `oneSide` and Two on `twoSide` for `seconds`, then lets go of both.
    void HoldButtons(HandSide oneSide, HandSide twoSide, float seconds) {
        user.Hand(oneSide).buttons.Set(ControllerButton::One, true);
        user.Hand(twoSide).buttons.Set(ControllerButton::Two, true);
        Wait(seconds);
        // Both hands are released and a frame is run, so the release is noticed before a test goes
        // on.
        for (const HandSide side : BothHands) user.Hand(side).buttons.ReleaseAll();
        Step();
    }

    bool Lit(int tab) const {
        // The normal colour marks the chosen tab; the highlight colour is separate and does not
        // show selection.
        return Tab(tab).corneredBackgroundButton->NormalColor() == DevelMenuSwitchButton::Lit;
    }
};

TEST_F(DevelMenus, StartsClosedOnTheFirstTabWithTheVersion) {
    EXPECT_FALSE(menu.Opened());
    EXPECT_EQ(InGameMenu::OpenedInstance(), nullptr);
    EXPECT_EQ(menu.versionText->Text(), "version 1.2.3");
    EXPECT_EQ(ShownPages(), "g");
    EXPECT_TRUE(Lit(0));
    EXPECT_FALSE(Lit(1));
    EXPECT_EQ(Tab(1).corneredBackgroundButton->HighlightColor(), DevelMenuSwitchButton::Hovered);
}

// Pages are shown whatever state their objects were in; an id of no page hides them all.
TEST_F(DevelMenus, ATabShowsEveryPageOfItsIdAndAnUnknownIdNone) {
    // Two pages carry the rendering id, so one click shows both "r" and "x".
    Tab(2).OnClick();
    EXPECT_EQ(ShownPages(), "rx");
    EXPECT_TRUE(Tab(2).Selected());
    EXPECT_FALSE(Tab(0).Selected());
    EXPECT_FALSE(Lit(0));

    menu.SwitchButtonClicked("Networking");
    EXPECT_EQ(ShownPages(), "");
    for (int tab = 0; tab < 3; ++tab) EXPECT_FALSE(Tab(tab).Selected()) << tab;
}

TEST_F(DevelMenus, ScissorsOnBothHandsTogglesItOnceASecond) {
    Scissors(HandSide::Left, true);
    EXPECT_FALSE(menu.Opened());
    Scissors(HandSide::Right, true);
    EXPECT_TRUE(menu.Opened());
    EXPECT_EQ(Rays(), "LR");

    // Re-formed within the second: nothing, but the lock starts again.
    Wait(0.6f);
    Scissors(HandSide::Right, false);
    Scissors(HandSide::Right, true);
    EXPECT_TRUE(menu.Opened());
    // This makes 1.2 seconds since the menu opened but 0.6 since the last re-forming, which
    // restarted the lock, so the next attempt is still ignored.
    Wait(0.6f);
    Scissors(HandSide::Right, false);
    Scissors(HandSide::Right, true);
    EXPECT_TRUE(menu.Opened());

    // Another pose on the hand does not count as leaving Scissors.
    EventManager::Invoke(PoseEventDispatcher::HandPoseEvent,
                         PoseEvent{PoseType::Rock, HandSide::Right, false});
    // Outlasts the second that began with the last re-forming, so the next one closes the menu.
    Wait(1.1f);
    Scissors(HandSide::Right, false);
    Scissors(HandSide::Right, true);
    EXPECT_FALSE(menu.Opened());
    EXPECT_EQ(Rays(), "");
}

TEST_F(DevelMenus, HoldingOneAndTwoForTwoSecondsOpensItAndPressingThemClosesIt) {
    HoldButtons(HandSide::Left, HandSide::Left, 1.9f);
    // With the 1.9 seconds before it this makes 2.4, so the menu would open here if time went on
    // counting after the release.
    Wait(0.5f);
    EXPECT_FALSE(menu.Opened());

    // Across both controllers.
    HoldButtons(HandSide::Left, HandSide::Right, 2.05f);
    EXPECT_TRUE(menu.Opened());

    user.Hand(HandSide::Right).buttons.Set(ControllerButton::One, true);
    user.Hand(HandSide::Right).buttons.Set(ControllerButton::Two, true);
    // Closing needs no hold: one frame with both buttons down is enough.
    Step();
    EXPECT_FALSE(menu.Opened());
    // Still held, they open nothing more.
    Wait(2.5f);
    // The wait is longer than the two seconds that open the menu, so a press that closed it must
    // not count as the start of a new hold.
    EXPECT_FALSE(menu.Opened());
}

TEST_F(DevelMenus, ClosesAsASceneStartsLoadingAndWhenThePlayerWalksAway) {
    menu.Open();
    EventManager::Invoke(AppEvents::WillLoadScene, std::string("plant"));
    EXPECT_FALSE(menu.Opened());

    for (const auto& [metres, staysOpen] : {std::pair{1.9f, true}, {2.1f, false}}) {
        StandAt({0, 0, 0});
        menu.Open();
        // Measured from where the menu stands after opening and along one axis, so the distance on
        // the ground is exactly the number in the row. The limit lies between 1.9 and 2.1.
        const Vec3 away = menu.GetObject().Position() + Vec3{metres, 0, 0};
        StandAt({away.x, menu.GetObject().Position().y, away.z});
        EXPECT_EQ(menu.Opened(), staysOpen) << metres;
        menu.Close();
    }
}

}  // namespace
}  // namespace Testing
