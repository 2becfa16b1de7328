/*
 * Checks when a scene load creates a lesson from the application's prefab. The static flag
 * TutorialEnabled is the gate: a level loaded while it is set gets one lesson and clears it, while
 * the gallery leaves it set and gets none. Each test installs the prefab, finishes the pending
 * load, and only then raises the flag.
 */
#include "engine/scene/scene.h"
#include "game/core/core_test.h"
#include "game/events/app_events.h"
#include "game/tutorial/robot_scene_tutorial.h"

namespace Testing {
namespace {

using Robot::RobotSceneTutorial;

class SceneTutorialCreation : public CoreTest {
protected:
    // The flag is static and would otherwise carry over into the next test.
    ~SceneTutorialCreation() override { RobotSceneTutorial::TutorialEnabled = false; }

    static int Lessons() { return static_cast<int>(Engine::FindAll<RobotSceneTutorial>().size()); }
    void Open(const std::string& scene) {
        Loader().LoadScene(scene);
        FinishLoad();
    }
};

TEST_F(SceneTutorialCreation, OnlyTheFirstLevelAfterTheGalleryTourGetsTheLesson) {
    OpenMain();
    TheApp().robotSceneTutorialPrefab = {
        "Lesson", [](Object& root) { root.AddComponent<RobotSceneTutorial>(); }};
    FinishLoad();
    EXPECT_EQ(Lessons(), 0);

    RobotSceneTutorial::TutorialEnabled = true;
    Open("gallery_room");
    EXPECT_EQ(Lessons(), 0) << "never in the gallery";
    EXPECT_TRUE(RobotSceneTutorial::TutorialEnabled);

    Open("plant");
    ASSERT_EQ(Lessons(), 1);
    EXPECT_EQ(Engine::Find<RobotSceneTutorial>()->GetObject().GetScene().Name(), "plant");
    EXPECT_FALSE(RobotSceneTutorial::TutorialEnabled);
    // The first lesson went with its scene and the flag is down, so the same level now counts
    // none.
    Open("plant");
    EXPECT_EQ(Lessons(), 0) << "once for each finished tour";
}

TEST_F(SceneTutorialCreation, ALoadAnnouncedWithoutANameCountsAsALevel) {
    OpenMain();
    TheApp().robotSceneTutorialPrefab = {
        "Lesson", [](Object& root) { root.AddComponent<RobotSceneTutorial>(); }};
    FinishLoad();

    RobotSceneTutorial::TutorialEnabled = true;
    // The event carries a number where a scene name would be, and the lesson is expected before
    // any further step.
    EventManager::Invoke(AppEvents::SceneLoaded, 7);
    EXPECT_EQ(Lessons(), 1);
    EXPECT_FALSE(RobotSceneTutorial::TutorialEnabled);
}

}  // namespace
}  // namespace Testing
