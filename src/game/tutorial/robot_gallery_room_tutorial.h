#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "game/events/event_bus.h"
#include "game/gallery/gallery_tutorial_state.h"
#include "game/robot/robot_tutorial.h"
#include "game/tutorial/robot_video.h"

namespace Robot {

class RobotLocation;

enum class TutorialPhase {
    NotStarted = 0,
    WelcomeGreeting = 1,
    Controls = 2,
    Teleport = 3,
    TeleportSuccess = 4,
    TeleportFail = 5,
    InGameMenu = 6,
    ExploreTables = 7,
    TableFlags = 8,
};

/// The robot's tour of the gallery on the first visit of a run: a greeting, the controls, a
/// teleport, the in-game menu, the tables and their flags. Each phase has the robot say a clip, in
/// a hands or a controllers variant, and some show pictures on the robot's panel. A phase moves on
/// when its clip ends or when the user does what it asks. At the end it arms the scene tutorial for
/// the next level.
///
/// Its first frame starts a 5 s wait, and a menu, a teleport or a model in that time calls the tour
/// off for the run. A model placed on a table in any phase but the tables' own calls it off too. A
/// step whose robot or panel is missing is left out.
class RobotGalleryRoomTutorial final : public RobotTutorial, public Game::GalleryTutorialState {
public:
    /// Set once the tour has been scheduled or called off in this run; never stored.
    static inline bool TutorialPlayed = false;

    Engine::Ref<RobotLocation> greetingLocation;
    std::shared_ptr<Engine::AudioClip> tutUvodPozdrav;
    std::shared_ptr<Engine::AudioClip> tutUvodOvladace;
    std::shared_ptr<Engine::AudioClip> tutUvodRuce;
    std::shared_ptr<Engine::AudioClip> tutTeleportOvladace;
    std::shared_ptr<Engine::AudioClip> tutTeleportRuce;
    RobotVideoPtr tutTeleportOvladaceVideo;
    RobotVideoPtr tutTeleportRuceVideo;
    std::shared_ptr<Engine::AudioClip> tutTeleportUspech;
    std::shared_ptr<Engine::AudioClip> tutTeleportNeuspech;
    std::shared_ptr<Engine::AudioClip> tutMenuOvladace;
    std::shared_ptr<Engine::AudioClip> tutMenuRuce;
    RobotVideoPtr tutMenuOvladaceVideo;
    RobotVideoPtr tutMenuRuceVideo;
    std::shared_ptr<Engine::AudioClip> tutStoly;
    std::shared_ptr<Engine::AudioClip> tutStolyVlajkyOvladace;
    std::shared_ptr<Engine::AudioClip> tutStolyVlajkyRuce;

    /// `NotStarted` also once the tour has ended.
    TutorialPhase CurrentPhase() const { return currentPhase; }

    /// Aborts a running tour for the run: speech stops, the panel closes, the robot answers again.
    void CancelTutorial() override;
    void StartTutorial();
    void TeleportUsageFailed();
    void TeleportUsageSuccess();
    void InGameMenuOpened();
    void GalleryModelOpened();

    void EventHandler(std::string_view id, const Game::EventData& data);
    void RobotSignalHandler(std::string_view id, const std::any& data);

    bool UnderWay() const override { return currentPhase != TutorialPhase::NotStarted; }
    bool TutorialNotStarted() const override { return currentPhase == TutorialPhase::NotStarted; }
    bool ExploringTables() const override { return currentPhase == TutorialPhase::ExploreTables; }

private:
    static constexpr float StartDelay = 5;
    static constexpr float GreetingWalk = 1.5f;
    static constexpr float TeleportTimeHands = 20;
    static constexpr float TeleportTimeControllers = 10;
    static constexpr float PicturesAfter = 2;  ///< Seconds from the start of the clip.
    static constexpr float TableFlagsDelay = 0.5f;
    static constexpr float TablesWalkLock = 3;
    static constexpr float TablesWalkLeft = 3;       ///< Metres to the robot's left,
    static constexpr float TablesWalkAhead = 1;      ///< and ahead of it,
    static constexpr float TablesWalkRadius = 1.5f;  ///< give or take this.

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void AdvanceTutorialPhase();
    void ExeuteCurrentPhase();
    void TutorialEnded();
    void RobotAudioCompleted(const std::shared_ptr<Engine::AudioClip>& audioClip);
    /// Speaks a clip whose end moves the tour on.
    void SayAndMoveOn(const std::shared_ptr<Engine::AudioClip>& clip);
    void SetPhaseAndExecute(TutorialPhase phase);

    Engine::Routine ExecuteWelcomeGreeting();
    Engine::Routine ExecuteControls();
    Engine::Routine ExecuteTeleport();
    Engine::Routine ExecuteTeleportSuccess();
    Engine::Routine ExecuteTeleportFail();
    Engine::Routine ExecuteInGameMenu();
    Engine::Routine ExecuteExploreTables();
    Engine::Routine ExecuteTableFlags();

    Engine::RoutineHandle activeCoroutine;
    TutorialPhase currentPhase = TutorialPhase::NotStarted;
};

}  // namespace Robot
