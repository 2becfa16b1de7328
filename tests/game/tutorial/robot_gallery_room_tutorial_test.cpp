/*
 * Takes the robot's guided tour of the gallery room from its delayed start to its last clip, and
 * through the ways it is timed out, called off or cancelled. Some steps follow the clock or the
 * end of a clip, so tests wait for them; others need the user, so tests raise the matching game
 * event. When the tour ends or is cancelled, its phase goes back to NotStarted. The static
 * TutorialPlayed outlives each tour and has to be reset before another can start by itself.
 */
#include "game/tutorial/robot_gallery_room_tutorial.h"

#include "game/events/event_manager.h"
#include "game/gallery/gallery_table.h"
#include "game/level/player_teleport_detector.h"
#include "game/menus/in_game_menu.h"
#include "game/robot/robot_location.h"
#include "game/tutorial/tutorial_test.h"
#include "support/near.h"

namespace Testing {
namespace {

using Phase = Robot::TutorialPhase;
using Robot::RobotGalleryRoomTutorial;

constexpr std::string_view Teleported = Game::PlayerTeleportDetector::PlayerTeleportedEvent;
constexpr std::string_view MenuOpened = Game::InGameMenu::InGameMenuOpenedEvent;
constexpr std::string_view ModelLoaded = Game::GalleryTable::GalleryModelLoadedEvent;

class Tour : public TutorialTest {
protected:
    // The location, clips and videos are initialised before this body runs, so MakeTour can hand
    // them over.
    Tour() { tour = MakeTour(); }

    RobotGalleryRoomTutorial& MakeTour() {
        auto& made = Spawn<RobotGalleryRoomTutorial>();
        made.greetingLocation = greeting;
        made.tutUvodPozdrav = greetingClip;
        // One clip serves both kinds of input here and in the menu step. The teleport and flags
        // steps have one for each, which lets tests see which input the tour went by.
        made.tutUvodRuce = made.tutUvodOvladace = controlsClip;
        made.tutTeleportRuce = teleportHands;
        made.tutTeleportOvladace = teleportControllers;
        made.tutTeleportRuceVideo = teleportHandsVideo;
        made.tutTeleportOvladaceVideo = teleportControllersVideo;
        made.tutTeleportUspech = successClip;
        made.tutTeleportNeuspech = failClip;
        made.tutMenuRuce = made.tutMenuOvladace = menuClip;
        made.tutMenuRuceVideo = made.tutMenuOvladaceVideo = menuVideo;
        made.tutStoly = tablesClip;
        made.tutStolyVlajkyRuce = flagsHands;
        made.tutStolyVlajkyOvladace = flagsControllers;
        // The fields are filled before this first frame, and the waits in the tests count from
        // here.
        Step();
        return made;
    }

    /// Steps until the tour is in that phase, `limit` seconds at most; gives the seconds waited.
    float WaitFor(Phase phase, float limit = 2) {
        // The phase is checked before each step, so one already reached costs 0 s. If it never
        // comes, the loop stops at the limit and the expectation fails.
        float waited = 0;
        for (; tour->CurrentPhase() != phase && waited < limit;
             waited += Engine::World::FixedFrameTime) {
            Step();
        }
        EXPECT_EQ(tour->CurrentPhase(), phase);
        return waited;
    }

    // Listeners run inside this call: tests read the new phase straight after it, without a step.
    static void Raise(std::string_view id) { Game::EventManager::Invoke(id); }

    Engine::Ref<Robot::RobotLocation> greeting = [] {
        Engine::Object& spot = Engine::CreateObject("Greeting");
        spot.SetPosition({2, 0, 3});
        return Engine::Ref<Robot::RobotLocation>(spot.AddComponent<Robot::RobotLocation>());
    }();
    std::shared_ptr<Engine::AudioClip> greetingClip = Clip("greeting", 1);
    std::shared_ptr<Engine::AudioClip> controlsClip = Clip("controls", 1);
    // At 12 s these clips outlast the controllers' limit of 10 s and fall short of the hands'
    // limit of 20 s, so neither limit can be mistaken for the end of a clip.
    std::shared_ptr<Engine::AudioClip> teleportHands = Clip("teleport_hands", 12);
    std::shared_ptr<Engine::AudioClip> teleportControllers = Clip("teleport_controllers", 12);
    std::shared_ptr<Engine::AudioClip> successClip = Clip("success", 1);
    std::shared_ptr<Engine::AudioClip> failClip = Clip("fail", 1);
    std::shared_ptr<Engine::AudioClip> menuClip = Clip("menu", 6);
    std::shared_ptr<Engine::AudioClip> tablesClip = Clip("tables", 2);
    std::shared_ptr<Engine::AudioClip> flagsHands = Clip("flags_hands", 2);
    std::shared_ptr<Engine::AudioClip> flagsControllers = Clip("flags_controllers", 2);
    Robot::RobotVideoPtr teleportHandsVideo = Video("teleport_hands", 3);
    Robot::RobotVideoPtr teleportControllersVideo = Video("teleport_controllers", 3);
    Robot::RobotVideoPtr menuVideo = Video("menu", 2);
    Engine::Ref<RobotGalleryRoomTutorial> tour;
};

TEST_F(Tour, LeadsFromTheGreetingThroughTeleportMenuAndTablesToTheFlags) {
    Wait(4.9f);
    EXPECT_EQ(tour->CurrentPhase(), Phase::NotStarted);
    // The flag is already up while the tour still waits for its start at 5 s.
    EXPECT_TRUE(RobotGalleryRoomTutorial::TutorialPlayed);
    Wait(0.2f);
    EXPECT_EQ(tour->CurrentPhase(), Phase::WelcomeGreeting);
    EXPECT_FALSE(interaction->Active()) << "the robot answers nothing during the tour";
    EXPECT_THAT(robot->Destination(), Near(greeting->GetObject().Position(), 0.05f));
    // The greeting phase begins at about 5 s and the walk takes 1.5 s. The robot is thus silent at
    // 6.4 s and speaking at 6.65 s.
    Wait(1.3f);
    EXPECT_EQ(Saying(), nullptr) << "it walks before it speaks";
    Wait(0.25f);
    EXPECT_EQ(Saying(), greetingClip);

    // About 0.15 s of the 1 s clip has already played, which the tolerance of 0.2 s covers.
    EXPECT_NEAR(WaitFor(Phase::Controls), 1, 0.2f) << "when the greeting ends";
    EXPECT_EQ(Saying(), controlsClip);
    WaitFor(Phase::Teleport);
    EXPECT_EQ(Saying(), teleportControllers);
    Wait(1.9f);
    EXPECT_EQ(Showing(), nullptr);
    Wait(0.15f);
    EXPECT_EQ(Showing(), teleportControllersVideo.get()) << "two seconds into the clip";
    Wait(1);

    // The event comes about 3 s into the phase. It changes the phase and closes the panel within
    // the call, while the new clip is looked for one frame later.
    Raise(Teleported);
    EXPECT_EQ(tour->CurrentPhase(), Phase::TeleportSuccess);
    EXPECT_FALSE(panel->Opened());
    Step();
    EXPECT_EQ(Saying(), successClip);
    WaitFor(Phase::InGameMenu);
    EXPECT_EQ(Saying(), menuClip);
    Wait(1);

    Raise(MenuOpened);
    EXPECT_EQ(tour->CurrentPhase(), Phase::ExploreTables);
    const Engine::Object& body = robot->GetObject();
    // The goal is 3 m to the robot's left and 1 m ahead: from the origin, facing +z, that is {-3,
    // 0, 1}. The lock then keeps it from following the player away from there.
    EXPECT_THAT(robot->Destination(),
                Near(body.Position() - 3.0f * body.Right() + body.Forward(), 0.05f));
    EXPECT_TRUE(robot->RobotAIMovement()->FollowPlayerLock());
    Step();
    EXPECT_EQ(Saying(), tablesClip);
    Wait(3);
    EXPECT_EQ(Showing(), nullptr) << "the menu's pictures never come once it is open";

    Raise(ModelLoaded);
    EXPECT_EQ(tour->CurrentPhase(), Phase::TableFlags);
    // The flags' clip comes half a second after the model. At 0.45 s the tour still holds back the
    // scene tutorial, and at 0.55 s it has spoken and let go.
    Wait(0.45f);
    EXPECT_FALSE(Robot::RobotSceneTutorial::TutorialEnabled);
    Wait(0.1f);
    EXPECT_EQ(Saying(), flagsControllers);
    EXPECT_EQ(tour->CurrentPhase(), Phase::NotStarted) << "ended, while the last clip goes on";
    EXPECT_FALSE(tour->UnderWay());
    EXPECT_TRUE(interaction->Active());
    EXPECT_TRUE(Robot::RobotSceneTutorial::TutorialEnabled);
}

TEST_F(Tour, WithoutATeleportInTimeItMovesOnToTheMenu) {
    struct Case {
        Engine::InputMode mode;
        float limit;
        Robot::RobotVideoPtr pictures;
        std::shared_ptr<Engine::AudioClip> clip;
    };
    for (const Case& input :
         {Case{Engine::InputMode::Controllers, 10, teleportControllersVideo, teleportControllers},
          Case{Engine::InputMode::Hands, 20, teleportHandsVideo, teleportHands}}) {
        user.mode = input.mode;
        Step();
        // A direct start skips the 5 s delay. The walk of 1.5 s and two clips of 1 s make 3.5 s,
        // within the 4 s allowed.
        tour->StartTutorial();
        WaitFor(Phase::Teleport, 4);
        Wait(input.limit - 0.1f);
        EXPECT_EQ(tour->CurrentPhase(), Phase::Teleport) << input.limit;
        // The video lasts 3 s and came 2 s into the phase, so it must stay up past its own length
        // until the phase ends.
        EXPECT_EQ(Showing(), input.pictures.get());
        Wait(0.2f);
        EXPECT_EQ(tour->CurrentPhase(), Phase::TeleportFail) << input.limit;
        EXPECT_FALSE(panel->Opened());
        EXPECT_EQ(Saying(), failClip);
        WaitFor(Phase::InGameMenu);
        // The next input has to begin from NotStarted, not from the menu step.
        tour->CancelTutorial();
    }
}

// Damaged content: the controls' clip and the teleport's are missing. The controls end at once,
// and the teleport phase keeps its timer instead of taking its own silence for the controls' end.
TEST_F(Tour, AMissingClipEndsItsPhaseAtOnceAndRestartsNoOther) {
    tour->tutUvodOvladace = nullptr;
    tour->tutTeleportOvladace = nullptr;
    tour->StartTutorial();
    EXPECT_LT(WaitFor(Phase::Teleport, 4), 2.6f) << "a 1.5 s walk, the greeting's 1 s and no more";
    Wait(9.8f);
    EXPECT_EQ(tour->CurrentPhase(), Phase::Teleport);
    // The pictures keep to their own time and come even though the clip is missing.
    EXPECT_EQ(Showing(), teleportControllersVideo.get());
    Wait(0.3f);
    EXPECT_EQ(tour->CurrentPhase(), Phase::TeleportFail);
}

TEST_F(Tour, AMenuATeleportOrAModelBeforeItsStartCallsItOffForTheRun) {
    // The fixture's own tour goes first, or it would hear the events below as well.
    Engine::Destroy(tour->GetObject());
    for (const std::string_view id : {MenuOpened, Teleported, ModelLoaded}) {
        RobotGalleryRoomTutorial::TutorialPlayed = false;
        tour = MakeTour();
        // The event falls at 4 s, inside the 5 s delay; by 6 s the tour would have started.
        Wait(4);
        Raise(id);
        Wait(2);
        EXPECT_EQ(tour->CurrentPhase(), Phase::NotStarted) << id;
        EXPECT_EQ(Saying(), nullptr) << id;
        Engine::Destroy(tour->GetObject());
    }

    // TutorialPlayed is not reset this time, so the flag left by the last round keeps this tour
    // from starting.
    tour = MakeTour();
    Wait(6);
    EXPECT_EQ(tour->CurrentPhase(), Phase::NotStarted) << "nor on a later visit";
}

TEST_F(Tour, AModelDuringTheGreetingCancelsIt) {
    tour->StartTutorial();
    Wait(2);
    ASSERT_EQ(Saying(), greetingClip);
    // The greeting shows no pictures, so the test opens the panel itself to see that cancelling
    // closes it.
    panel->PlayVideo(menuVideo);

    // What a table does when it places a model.
    Game::GalleryTutorialState* state = Game::FindGalleryTutorial();
    // The cast makes both sides pointers to the same base, which may lie at another address than
    // the tour itself.
    ASSERT_EQ(state, static_cast<Game::GalleryTutorialState*>(tour.Get()));
    EXPECT_FALSE(state->ExploringTables());
    state->CancelTutorial();
    // The event follows the cancelling and must not set the tour going again.
    Raise(ModelLoaded);

    EXPECT_EQ(tour->CurrentPhase(), Phase::NotStarted);
    EXPECT_EQ(Saying(), nullptr);
    EXPECT_FALSE(panel->Opened());
    EXPECT_TRUE(interaction->Active());
    Wait(3);
    EXPECT_EQ(tour->CurrentPhase(), Phase::NotStarted) << "the stopped clip moves nothing on";
    EXPECT_EQ(Saying(), nullptr);
}

TEST_F(Tour, WithoutItsPanelOrItsRobotTheTourLeavesThoseStepsOut) {
    Engine::Destroy(panel->GetObject());
    tour->StartTutorial();
    WaitFor(Phase::Teleport, 4);
    // The robot goes in the middle of a phase, and the tour must still move on with the teleport.
    Engine::Destroy(robot->GetObject());
    Wait(3);
    Raise(Teleported);
    EXPECT_EQ(tour->CurrentPhase(), Phase::TeleportSuccess);
    Wait(1);
    EXPECT_THAT(log.problems, ::testing::IsEmpty());
}

}  // namespace
}  // namespace Testing
