/*
 * Checks the robot's lesson in a scene, which runs on a fixed clock: the menu clip at 2 s, its
 * pictures at 4 s, the flags clip at 12 s, its pictures at 14 s and the end at 22 s. The robot's
 * interaction is off for that time and comes back at the end or on cancelling. Each input has its
 * own clips and videos, so a test can tell which one the lesson chose.
 */
#include "game/tutorial/robot_scene_tutorial.h"

#include "game/tutorial/tutorial_test.h"

namespace Testing {
namespace {

using Robot::RobotSceneTutorial;

class Lesson : public TutorialTest {
protected:
    // Tests call this themselves, so that they can set the input mode first. The lesson's clock
    // counts from the step at its end.
    RobotSceneTutorial& MakeLesson() {
        auto& made = Spawn<RobotSceneTutorial>();
        made.tutScenaMenuRuce = menuHands;
        made.tutScenaMenuOvladace = menuControllers;
        made.videoMenuRuce = menuHandsVideo;
        made.videoMenuOvladace = menuControllersVideo;
        made.tutScenaVlajkyRuce = flagsHands;
        made.tutScenaVlajkyOvladace = flagsControllers;
        made.videoVlajkyRuce = flagsHandsVideo;
        made.videoVlajkyOvladace = flagsControllersVideo;
        Step();
        return made;
    }

    // The first clip outlasts its 10 s, and the second is short: the times hold all the same.
    std::shared_ptr<Engine::AudioClip> menuHands = Clip("menu_hands", 12);
    std::shared_ptr<Engine::AudioClip> menuControllers = Clip("menu_controllers", 1);
    std::shared_ptr<Engine::AudioClip> flagsHands = Clip("flags_hands", 1);
    std::shared_ptr<Engine::AudioClip> flagsControllers = Clip("flags_controllers", 1);
    Robot::RobotVideoPtr menuHandsVideo = Video("menu_hands", 2);
    Robot::RobotVideoPtr menuControllersVideo = Video("menu_controllers", 2);
    Robot::RobotVideoPtr flagsHandsVideo = Video("flags_hands", 2);
    Robot::RobotVideoPtr flagsControllersVideo = Video("flags_controllers", 2);
};

TEST_F(Lesson, ShowsTheMenuThenTheFlagsAndGivesTheRobotBackAfter22Seconds) {
    user.mode = Engine::InputMode::Hands;
    Step();
    Engine::Ref<RobotSceneTutorial> lesson = MakeLesson();
    EXPECT_FALSE(interaction->Active());

    // Seconds from its first frame, and what the robot says and shows by then.
    struct Moment {
        float at;
        std::shared_ptr<Engine::AudioClip> saying;
        const Robot::RobotVideo* showing;
    };
    // Most rows lie 0.1 s to either side of a change. The menu clip would last until 14 s but
    // gives way at 12 s, and the flags clip ends at 13 s, so the robot is silent at 14.1 s while
    // the pictures show.
    const std::vector<Moment> moments{
        {1.9f, nullptr, nullptr},
        {2.1f, menuHands, nullptr},
        {3.9f, menuHands, nullptr},
        {4.1f, menuHands, menuHandsVideo.get()},
        {11.9f, menuHands, menuHandsVideo.get()},
        {12.1f, flagsHands, nullptr},
        {14.1f, nullptr, flagsHandsVideo.get()},
        {21.9f, nullptr, flagsHandsVideo.get()},
    };
    float now = 0;
    for (const Moment& moment : moments) {
        // Only the difference is waited, so the moments must be listed in rising order.
        Wait(moment.at - now);
        now = moment.at;
        EXPECT_EQ(Saying(), moment.saying) << moment.at;
        EXPECT_EQ(Showing(), moment.showing) << moment.at;
        EXPECT_FALSE(interaction->Active()) << moment.at;
    }
    Wait(0.2f);
    EXPECT_TRUE(interaction->Active());
    EXPECT_FALSE(panel->Opened());
    EXPECT_FALSE(lesson->Running());
    Step();
    EXPECT_TRUE(lesson) << "it stays in the level";
}

TEST_F(Lesson, EachClipFollowsTheInputInUseWhenItBegins) {
    MakeLesson();
    Wait(2.5f);
    EXPECT_EQ(Saying(), menuControllers);
    Wait(2.5f);
    EXPECT_EQ(Showing(), menuControllersVideo.get()) << "the pictures go with their clip";
    // The mode changes at 5 s, with the menu step under way. It shows at 12.2 s, when the flags
    // clip has begun, and at 14.2 s in that clip's pictures.
    user.mode = Engine::InputMode::Hands;
    Wait(7.2f);
    EXPECT_EQ(Saying(), flagsHands) << "the user has put the controllers down";
    Wait(2);
    EXPECT_EQ(Showing(), flagsHandsVideo.get());
}

TEST_F(Lesson, CancellingStopsItsSpeechAndGivesTheRobotBack) {
    Engine::Ref<RobotSceneTutorial> lesson = MakeLesson();
    Wait(2.5f);
    EXPECT_EQ(Saying(), menuControllers);
    lesson->CancelTutorial();
    EXPECT_EQ(Saying(), nullptr);
    EXPECT_TRUE(interaction->Active());
    // Speech stops within the call, but the lesson itself is gone only after a frame.
    Step();
    EXPECT_FALSE(lesson);

    // Once it is over, cancelling only removes it.
    lesson = MakeLesson();
    Wait(23);
    // The lesson ended at 22 s and gave the robot back then. Switching the interaction off here
    // shows that a late cancel does not switch it on a second time.
    interaction->SetActive(false);
    lesson->CancelTutorial();
    Step();
    EXPECT_FALSE(lesson);
    EXPECT_FALSE(interaction->Active());
}

}  // namespace
}  // namespace Testing
