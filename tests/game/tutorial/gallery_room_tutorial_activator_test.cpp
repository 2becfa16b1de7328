#include "game/tutorial/gallery_room_tutorial_activator.h"

#include "engine/system/preferences.h"
#include "game/level/player_teleport_detector.h"
#include "game/menus/scene_menu_test.h"

namespace Testing {
namespace {

using Activator = GalleryRoomTutorialActivator;

class FirstVisitTutorial : public SceneMenuTest {
protected:
    ~FirstVisitTutorial() override { Activator::TutorialPlayed = false; }

    static int Played() { return Use<Preferences>().GetInt(Activator::FirstTutorialPlayedKey); }

    SceneMenu& menu = MakeLevel({"Outside"}, {{"Outside", "Yard"}});
};

// The first run ever opens the video 3.5 s after the room's first frame, later runs at 7.5 s.
TEST_F(FirstVisitTutorial, OpensTheVideoSoonerOnTheFirstRunEver) {
    for (const auto& [played, seconds] : {std::pair{0, 3.5f}, {1, 7.5f}}) {
        Activator::TutorialPlayed = false;
        Use<Preferences>().SetInt(Activator::FirstTutorialPlayedKey, played);
        auto& activator = Spawn<Activator>();
        Wait(seconds - 0.05f);
        EXPECT_TRUE(activator.Waiting());
        EXPECT_FALSE(menu.Opened());
        Wait(0.1f);
        EXPECT_TRUE(menu.OpenedAsVideoTutorial()) << seconds;
        EXPECT_FALSE(activator.Waiting());
        menu.Close();
        Destroy(activator.GetObject());
    }
}

// On the first run nothing calls it off, and the preference is set when the video is asked for.
TEST_F(FirstVisitTutorial, OnTheFirstRunAMenuOrATeleportDoesNotCallItOff) {
    Spawn<Activator>();
    Wait(1);
    EventManager::Invoke(InGameMenu::InGameMenuOpenedEvent);
    EventManager::Invoke(PlayerTeleportDetector::PlayerTeleportedEvent);
    Wait(2.45f);
    EXPECT_EQ(Played(), 0);
    Wait(0.1f);
    EXPECT_EQ(Played(), 1);
    EXPECT_TRUE(menu.Opened());
}

TEST_F(FirstVisitTutorial, OnALaterRunATeleportDuringTheWalkCallsItOffForTheRun) {
    Use<Preferences>().SetInt(Activator::FirstTutorialPlayedKey, 1);
    auto& activator = Spawn<Activator>();
    Wait(6.5f);
    EXPECT_TRUE(activator.Waiting());
    EventManager::Invoke(PlayerTeleportDetector::PlayerTeleportedEvent);
    EXPECT_FALSE(activator.Waiting());
    Wait(2);
    EXPECT_FALSE(menu.Opened());

    Destroy(activator.GetObject());
    auto& again = Spawn<Activator>();
    EXPECT_FALSE(again.Waiting());
}

// So that a later visit with the application schedules it.
TEST_F(FirstVisitTutorial, WithoutTheApplicationNothingIsScheduled) {
    Destroy(App::Instance()->GetObject());
    Step();
    EXPECT_FALSE(Spawn<Activator>().Waiting());
    EXPECT_FALSE(Activator::TutorialPlayed);
}

}  // namespace
}  // namespace Testing
