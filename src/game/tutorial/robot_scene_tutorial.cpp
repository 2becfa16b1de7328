/*
 * Plays the lesson as one routine on a fixed timetable that waits for neither clips nor the user:
 * the first clip at 2 s, its pictures from 4 to 12 s, the second clip at 12 s, its pictures from
 * 14 to 22 s.
 */
#include "game/tutorial/robot_scene_tutorial.h"

#include "engine/scene/find.h"
#include "game/robot/robot_xr_interaction.h"
#include "game/tutorial/robot_tutorial_steps.h"

namespace Robot {

using namespace Engine;
using namespace TutorialSteps;

void RobotSceneTutorial::CancelTutorial() {
    if (tutorialCoroutine.Running()) {
        StopSpeaking();
        tutorialCoroutine.Stop();
        SetRobotInteractionActive(true);
    }
    Destroy(GetObject());
}

Routine RobotSceneTutorial::ExecuteTutorial() {
    const Ref<RobotXRInteraction> interaction = Find<RobotXRInteraction>();
    if (interaction) interaction->SetActive(false);
    co_await Seconds(BeforeClip);
    bool hands = HandsConnected();
    Speak(hands ? tutScenaMenuRuce : tutScenaMenuOvladace);
    co_await Seconds(PicturesAfter);
    ShowPictures(hands ? videoMenuRuce : videoMenuOvladace);
    co_await Seconds(PicturesFor);
    ClosePictures();
    // Read again, so a user who changed between hands and controllers during the first half gets
    // the matching second half.
    hands = HandsConnected();
    Speak(hands ? tutScenaVlajkyRuce : tutScenaVlajkyOvladace);
    co_await Seconds(PicturesAfter);
    ShowPictures(hands ? videoVlajkyRuce : videoVlajkyOvladace);
    co_await Seconds(PicturesFor);
    ClosePictures();
    if (interaction) interaction->SetActive(true);
}

}  // namespace Robot
