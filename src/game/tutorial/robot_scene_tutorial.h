#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "game/robot/robot_tutorial.h"
#include "game/tutorial/robot_video.h"

namespace Robot {

class RobotXRInteraction;

/// The robot's short lesson in the first level after a finished gallery tour: the scene menu, then
/// the flags, each with a clip and pictures on the robot's panel. The robot answers neither the
/// laser nor the Stop pose for the 22 s that it takes, however long its clips are. The object stays
/// in the level once it is over.
class RobotSceneTutorial final : public RobotTutorial {
public:
    /// Set by the gallery tour's last phase; the application clears it when it creates the lesson
    /// in the next level. Never stored.
    static inline bool TutorialEnabled = false;

    std::shared_ptr<Engine::AudioClip> tutScenaMenuRuce;
    std::shared_ptr<Engine::AudioClip> tutScenaMenuOvladace;
    RobotVideoPtr videoMenuRuce;
    RobotVideoPtr videoMenuOvladace;
    std::shared_ptr<Engine::AudioClip> tutScenaVlajkyRuce;
    std::shared_ptr<Engine::AudioClip> tutScenaVlajkyOvladace;
    RobotVideoPtr videoVlajkyRuce;
    RobotVideoPtr videoVlajkyOvladace;

    /// Stops a lesson under way, with its speech, and gives the robot its answers back; in any case
    /// the lesson's object goes.
    void CancelTutorial();
    bool Running() const { return tutorialCoroutine.Running(); }

private:
    static constexpr float BeforeClip = 2;
    static constexpr float PicturesAfter = 2;  ///< Seconds from the start of the clip.
    static constexpr float PicturesFor = 8;

    void Start() override { tutorialCoroutine = StartRoutine(ExecuteTutorial()); }

    Engine::Routine ExecuteTutorial();

    Engine::RoutineHandle tutorialCoroutine;
};

}  // namespace Robot
