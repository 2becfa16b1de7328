/*
 * Runs the tour as a state machine: currentPhase names the step, and ExeuteCurrentPhase clears
 * what the last step left and starts the routine for the new one. A phase moves on when a clip
 * ends, which arrives as a robot signal, when a game event reports the user's action, or when the
 * teleport's time runs out. Ends of clips go through AdvanceTutorialPhase, which picks the
 * successor, while events and the timeout name their phase outright. Both TutorialEnded and
 * CancelTutorial return the phase to NotStarted, where later ends of clips are ignored.
 */
#include "game/tutorial/robot_gallery_room_tutorial.h"

#include "game/core/app.h"
#include "game/events/event_manager.h"
#include "game/gallery/gallery_table.h"
#include "game/level/player_teleport_detector.h"
#include "game/menus/in_game_menu.h"
#include "game/robot/robot_character.h"
#include "game/robot/robot_location.h"
#include "game/robot/robot_signals.h"
#include "game/tutorial/robot_scene_tutorial.h"
#include "game/tutorial/robot_tutorial_steps.h"

namespace Robot {

using namespace Engine;
using namespace TutorialSteps;
using Game::EventManager;

void RobotGalleryRoomTutorial::OnEnable() {
    EventManager::Invoked.Subscribe(this, &RobotGalleryRoomTutorial::EventHandler);
    RobotSignals::Signal().Subscribe(this, &RobotGalleryRoomTutorial::RobotSignalHandler);
}

void RobotGalleryRoomTutorial::OnDisable() {
    EventManager::Invoked.Unsubscribe(this, &RobotGalleryRoomTutorial::EventHandler);
    RobotSignals::Signal().Unsubscribe(this, &RobotGalleryRoomTutorial::RobotSignalHandler);
}

void RobotGalleryRoomTutorial::Start() {
    if (!Game::App::Instance() || TutorialPlayed) return;
    currentPhase = TutorialPhase::NotStarted;
    // Marked when scheduled, not when finished, so a tour cut short by leaving the room does not
    // start over on return.
    TutorialPlayed = true;
    CallLater(&RobotGalleryRoomTutorial::StartTutorial, StartDelay);
}

void RobotGalleryRoomTutorial::StartTutorial() {
    SetRobotInteractionActive(false);
    // The advance leads from NotStarted to WelcomeGreeting, so the reset makes the tour begin at
    // the greeting whatever the phase was.
    currentPhase = TutorialPhase::NotStarted;
    AdvanceTutorialPhase();
}

// Runs as the delayed call that ExecuteTeleport sets. It does not check the phase, so the call has
// to be cancelled when the teleport phase is left.
void RobotGalleryRoomTutorial::TeleportUsageFailed() {
    SetPhaseAndExecute(TutorialPhase::TeleportFail);
}

// Jumps whatever the current phase is, as the next two methods do. EventHandler makes the same
// moves but checks the phase first.
void RobotGalleryRoomTutorial::TeleportUsageSuccess() {
    SetPhaseAndExecute(TutorialPhase::TeleportSuccess);
}

void RobotGalleryRoomTutorial::InGameMenuOpened() {
    SetPhaseAndExecute(TutorialPhase::ExploreTables);
}

void RobotGalleryRoomTutorial::GalleryModelOpened() {
    SetPhaseAndExecute(TutorialPhase::TableFlags);
}

void RobotGalleryRoomTutorial::CancelTutorial() {
    if (currentPhase == TutorialPhase::NotStarted) return;
    CancelCalls();
    TutorialPlayed = true;
    activeCoroutine.Stop();
    activeCoroutine = {};
    currentPhase = TutorialPhase::NotStarted;
    // Its completion finds the tour not started, and is ignored.
    StopSpeaking();
    ClosePictures();
    TutorialEnded();
}

void RobotGalleryRoomTutorial::EventHandler(std::string_view id, const Game::EventData& /*data*/) {
    const bool teleported = id == Game::PlayerTeleportDetector::PlayerTeleportedEvent;
    const bool menuOpened = id == Game::InGameMenu::InGameMenuOpenedEvent;
    const bool modelLoaded = id == Game::GalleryTable::GalleryModelLoadedEvent;
    if (currentPhase == TutorialPhase::NotStarted && (teleported || menuOpened || modelLoaded)) {
        // The tour is already marked played, so it will not start in this run.
        CancelCall(&RobotGalleryRoomTutorial::StartTutorial);
    }
    // An event has one id, so at most one of these three branches runs, although each of them
    // changes currentPhase.
    if (teleported && currentPhase == TutorialPhase::Teleport) {
        CancelCall(&RobotGalleryRoomTutorial::TeleportUsageFailed);
        SetPhaseAndExecute(TutorialPhase::TeleportSuccess);
    }
    if (menuOpened && currentPhase == TutorialPhase::InGameMenu) {
        SetPhaseAndExecute(TutorialPhase::ExploreTables);
    }
    if (modelLoaded && currentPhase == TutorialPhase::ExploreTables) {
        SetPhaseAndExecute(TutorialPhase::TableFlags);
    }
}

void RobotGalleryRoomTutorial::RobotSignalHandler(std::string_view id, const std::any& data) {
    if (id != RobotAudio::RobotAudioAudioCompleted) return;
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so such a signal is treated as the end of no clip.
    const auto* clip = std::any_cast<std::shared_ptr<AudioClip>>(&data);
    RobotAudioCompleted(clip ? *clip : nullptr);
}

void RobotGalleryRoomTutorial::RobotAudioCompleted(const std::shared_ptr<AudioClip>& audioClip) {
    // The end of no clip is nobody's: a phase whose clip is missing would otherwise take it for
    // the end of another missing clip, and start again every frame.
    if (!audioClip || currentPhase == TutorialPhase::NotStarted) return;
    // Clips are compared by identity, and a member left unset cannot match because audioClip is
    // not null here. The teleport, menu and table clips are left out: their phases wait for the
    // user or finish by themselves, so the end of such a clip changes nothing.
    for (const auto* advancing : {&tutUvodPozdrav, &tutUvodOvladace, &tutUvodRuce,
                                  &tutTeleportUspech, &tutTeleportNeuspech}) {
        if (audioClip == *advancing) return AdvanceTutorialPhase();
    }
}

void RobotGalleryRoomTutorial::AdvanceTutorialPhase() {
    switch (currentPhase) {
    case TutorialPhase::NotStarted: currentPhase = TutorialPhase::WelcomeGreeting; break;
    case TutorialPhase::WelcomeGreeting: currentPhase = TutorialPhase::Controls; break;
    case TutorialPhase::Controls: currentPhase = TutorialPhase::Teleport; break;
    // Both outcomes lead to the menu, so a user who does not manage the teleport still gets the
    // rest of the tour.
    case TutorialPhase::TeleportSuccess:
    case TutorialPhase::TeleportFail: currentPhase = TutorialPhase::InGameMenu; break;
    // The others start again.
    case TutorialPhase::Teleport:
    case TutorialPhase::InGameMenu:
    case TutorialPhase::ExploreTables:
    case TutorialPhase::TableFlags: break;
    }
    ExeuteCurrentPhase();
}

void RobotGalleryRoomTutorial::SetPhaseAndExecute(TutorialPhase phase) {
    currentPhase = phase;
    ExeuteCurrentPhase();
}

void RobotGalleryRoomTutorial::ExeuteCurrentPhase() {
    // Clears the teleport timeout, a queued advance and a routine that still waits to show its
    // pictures. For example, a teleport 1 s into the phase stops the routine before its 2 s wait
    // is over, so the teleport pictures do not open over the success clip.
    CancelCalls();
    activeCoroutine.Stop();
    activeCoroutine = {};
    switch (currentPhase) {
    case TutorialPhase::NotStarted: return;
    case TutorialPhase::WelcomeGreeting:
        activeCoroutine = StartRoutine(ExecuteWelcomeGreeting());
        return;
    case TutorialPhase::Controls: activeCoroutine = StartRoutine(ExecuteControls()); return;
    case TutorialPhase::Teleport: activeCoroutine = StartRoutine(ExecuteTeleport()); return;
    case TutorialPhase::TeleportSuccess:
        activeCoroutine = StartRoutine(ExecuteTeleportSuccess());
        return;
    case TutorialPhase::TeleportFail: activeCoroutine = StartRoutine(ExecuteTeleportFail()); return;
    case TutorialPhase::InGameMenu: activeCoroutine = StartRoutine(ExecuteInGameMenu()); return;
    case TutorialPhase::ExploreTables:
        activeCoroutine = StartRoutine(ExecuteExploreTables());
        return;
    case TutorialPhase::TableFlags: activeCoroutine = StartRoutine(ExecuteTableFlags()); return;
    }
}

void RobotGalleryRoomTutorial::SayAndMoveOn(const std::shared_ptr<AudioClip>& clip) {
    // From here the tour relies on RobotAudioCompleted to move on, so a clip passed in must be in
    // the list there, or the phase would never end by itself.
    if (clip) return Speak(clip);
    // A clip missing from the content is over at once. The next phase starts from the delayed
    // call, not from inside the routine that is being remembered as this phase's.
    CallLater(&RobotGalleryRoomTutorial::AdvanceTutorialPhase, 0);
}

void RobotGalleryRoomTutorial::TutorialEnded() {
    CancelCalls();
    SetRobotInteractionActive(true);
    // The handle is dropped without a Stop because ExecuteTableFlags calls this from inside its
    // own routine. CancelTutorial stops the routine before it comes here.
    activeCoroutine = {};
    currentPhase = TutorialPhase::NotStarted;
    ClosePictures();
}

Routine RobotGalleryRoomTutorial::ExecuteWelcomeGreeting() {
    if (greetingLocation) greetingLocation->MoveRobot();
    // A fixed time for the walk, not a check that the robot has arrived.
    co_await Seconds(GreetingWalk);
    SayAndMoveOn(tutUvodPozdrav);
}

Routine RobotGalleryRoomTutorial::ExecuteControls() {
    SayAndMoveOn(HandsConnected() ? tutUvodRuce : tutUvodOvladace);
    co_return;
}

Routine RobotGalleryRoomTutorial::ExecuteTeleport() {
    // Read once for the phase, so that the timeout, the clip and the pictures agree even if the
    // user changes input meanwhile. The next phase reads it again.
    const bool hands = HandsConnected();
    // The time runs from the start of the clip: 20 s with hands, 10 s with controllers. Without
    // this call the phase would last until the user teleports, since the end of its clip does not
    // move the tour on.
    CallLater(&RobotGalleryRoomTutorial::TeleportUsageFailed,
              hands ? TeleportTimeHands : TeleportTimeControllers);
    Speak(hands ? tutTeleportRuce : tutTeleportOvladace);
    co_await Seconds(PicturesAfter);
    ShowPictures(hands ? tutTeleportRuceVideo : tutTeleportOvladaceVideo);
}

Routine RobotGalleryRoomTutorial::ExecuteTeleportSuccess() {
    // The teleport routine leaves its pictures open, so each of the two outcomes closes them.
    ClosePictures();
    SayAndMoveOn(tutTeleportUspech);
    co_return;
}

Routine RobotGalleryRoomTutorial::ExecuteTeleportFail() {
    ClosePictures();
    SayAndMoveOn(tutTeleportNeuspech);
    co_return;
}

Routine RobotGalleryRoomTutorial::ExecuteInGameMenu() {
    const bool hands = HandsConnected();
    // This phase has no timeout: it lasts until the in-game menu opens or the tour is cancelled.
    Speak(hands ? tutMenuRuce : tutMenuOvladace);
    co_await Seconds(PicturesAfter);
    ShowPictures(hands ? tutMenuRuceVideo : tutMenuOvladaceVideo);
}

Routine RobotGalleryRoomTutorial::ExecuteExploreTables() {
    ClosePictures();
    if (const RobotCharacter* robot = RobotCharacter::Instance()) {
        const Object& body = robot->GetObject();
        // A point relative to the way the robot faces now. At the origin, with Right (1, 0, 0) and
        // Forward (0, 0, 1), it is (-3, 0, 1).
        const Vec3 aside =
            body.Position() - TablesWalkLeft * body.Right() + TablesWalkAhead * body.Forward();
        if (RobotAIMovement* movement = robot->RobotAIMovement()) {
            movement->LockFollowPlayer(TablesWalkLock);
            movement->MoveToPosition(aside, TablesWalkRadius);
        }
    }
    Speak(tutStoly);
    co_return;
}

Routine RobotGalleryRoomTutorial::ExecuteTableFlags() {
    co_await Seconds(TableFlagsDelay);
    Speak(HandsConnected() ? tutStolyVlajkyRuce : tutStolyVlajkyOvladace);
    // A tour cancelled before this point, even during the half second above, leaves the scene
    // tutorial unarmed.
    RobotSceneTutorial::TutorialEnabled = true;
    // The clip goes on after the end.
    TutorialEnded();
}

}  // namespace Robot
