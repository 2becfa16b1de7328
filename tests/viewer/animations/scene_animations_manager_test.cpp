/*
 * Drives a SceneAnimationsManager over three animations and checks which of them plays after each
 * command. The fixture makes the animations first and the manager last; a test then calls Init,
 * which picks the two loops and the main animation, and lets time pass in steps. Loop and main
 * animation take turns: playing the main one silences the loop, and its end or a stop brings the
 * loop back.
 */
#include "viewer/animations/scene_animations_manager.h"

#include "engine/ui/canvas_group.h"
#include "game/core/app.h"
#include "game/player/fade_panel.h"
#include "viewer/animations/animation_rig.h"
#include "viewer/scene_data.h"

namespace Viewer {
namespace {

/// A scene with the animated and the still loop and a main animation of 1 s with its own camera.
class SceneAnimationsManagerTest : public Testing::AnimationRig {
protected:
    SceneAnimation& MakeLoop(bool animated) {
        return MakeAnimation(2, [animated](SceneAnimation& made, auto&) {
            made.loop = true;
            made.playOnAwake = animated;
        });
    }

    // Members are made in the order they are declared, so the main animation lies between the
    // loops and the manager finds all three in place. The loops differ only in playOnAwake, which
    // is what tells the animated one from the still one.
    SceneAnimation& animatedLoop = MakeLoop(true);
    SceneAnimation& main = MakeAnimation(1, [](SceneAnimation& made, auto&) {
        made.animationId = "tour";
        made.hideMainCamera = true;
    });
    SceneAnimation& stillLoop = MakeLoop(false);
    SceneAnimationsManager& manager = Spawn<SceneAnimationsManager>();
};

TEST_F(SceneAnimationsManagerTest, PicksTheLoopsAndTheMainAnimationWithoutPlayingIt) {
    manager.Init();
    EXPECT_EQ(manager.sceneAnimations.size(), 3);
    EXPECT_EQ(manager.defaultAnimation.Get(), &animatedLoop);
    EXPECT_EQ(manager.defaultAnimationStatic.Get(), &stillLoop);
    EXPECT_EQ(manager.SelectedAnimation(), &main);
    // Gives a play that Init might have started by mistake the frames to show itself.
    Step(10);
    EXPECT_TRUE(animatedLoop.IsPlaying());
    EXPECT_FALSE(main.IsPlaying()) << "the scene was not asked to play it";
}

TEST_F(SceneAnimationsManagerTest, TheMainAnimationReplacesTheLoopUntilItEnds) {
    manager.Init();
    manager.SelectAnimation(&main, true);
    EXPECT_FALSE(main.IsPlaying()) << "a moment later";
    Step();
    EXPECT_TRUE(main.IsPlaying());
    EXPECT_FALSE(animatedLoop.IsPlaying());
    // Drops what the start logged, so that the check below sees only the lines of the ending.
    log.lines.clear();
    Wait(1.05f);
    EXPECT_FALSE(main.IsPlaying());
    EXPECT_TRUE(animatedLoop.IsPlaying());
    EXPECT_THAT(log.lines, ::testing::ElementsAre("Animation finished"));
}

TEST_F(SceneAnimationsManagerTest, StoppingTheMainAnimationBringsBackTheLoop) {
    manager.Init();
    manager.PlaySelectedAnimation(false);
    manager.PauseSelectedAnimation();
    // The main animation lasts 1 s, so the normalized time 0.5 is also 0.5 s. The jump must leave
    // it paused.
    manager.SetAnimationNormalizedTime(0.5);
    EXPECT_EQ(main.Time(), 0.5);
    EXPECT_TRUE(main.IsPaused());
    manager.StopSelectedAnimation();
    EXPECT_EQ(main.Time(), 0);
    EXPECT_TRUE(animatedLoop.IsPlaying());
}

TEST_F(SceneAnimationsManagerTest, HidingTheLoopSwapsItNowOrAfterTheMainAnimation) {
    manager.Init();
    manager.ToggleLoopAnimationVisibility(false);
    EXPECT_FALSE(animatedLoop.IsPlaying());
    EXPECT_TRUE(stillLoop.IsPlaying());
    manager.ToggleLoopAnimationVisibility(false);
    EXPECT_TRUE(stillLoop.IsPlaying()) << "already the loop";

    manager.PlaySelectedAnimation(false);
    // The choice is only remembered here; the swap waits for the 1 s of the main animation to run
    // out.
    manager.ToggleLoopAnimationVisibility(true);
    EXPECT_FALSE(animatedLoop.IsPlaying()) << "not while the main animation plays";
    Wait(1.05f);
    EXPECT_TRUE(animatedLoop.IsPlaying());
    EXPECT_FALSE(stillLoop.IsPlaying());
}

TEST_F(SceneAnimationsManagerTest, APlayFromTheHostHappensUnderTheFadeCover) {
    Engine::Object& fade = Engine::CreateObject("Fade", [](Engine::Object& built) {
        auto& group = built.AddComponent<Engine::CanvasGroup>();
        built.AddComponent<Game::FadePanel>().canvasGroup = group;
    });
    const Engine::CanvasGroup& cover = *fade.GetComponent<Engine::CanvasGroup>();
    manager.Init();
    manager.PlaySelectedAnimation(true);
    // 0.1 s falls while the cover is still closing, 0.25 s when it is shut and the animations have
    // just been swapped, and 0.75 s after it has opened again.
    Wait(0.1f);
    EXPECT_FALSE(main.IsPlaying());
    EXPECT_GT(cover.alpha, 0);
    Wait(0.15f);
    EXPECT_TRUE(main.IsPlaying());
    EXPECT_FALSE(animatedLoop.IsPlaying());
    EXPECT_EQ(cover.alpha, 1) << "still covered";
    Wait(0.5f);
    EXPECT_EQ(cover.alpha, 0) << "and clear again";
}

TEST_F(SceneAnimationsManagerTest, TheLabelComesFromTheScenesData) {
    auto& data = Spawn<SceneData>();
    manager.Init();
    EXPECT_EQ(manager.GetSelectedAnimationLabel(), SceneAnimationsManager::MissingLabel);
    content.Write("resources/scenes/en/turbine.json",
                  R"({"animations": [{"id": "tour", "label": "Round the turbine"}]})");
    Spawn<Game::App>();
    data.Init("turbine");
    // The manager is not initialised again: the label is looked up on each call, by the
    // animationId "tour".
    EXPECT_EQ(manager.GetSelectedAnimationLabel(), "Round the turbine");
    manager.SelectAnimation(nullptr, true);
    EXPECT_EQ(manager.GetSelectedAnimationLabel(), SceneAnimationsManager::MissingLabel);
    manager.PlaySelectedAnimation(false);
    Step();
    EXPECT_FALSE(main.IsPlaying()) << "none is selected";
}

}  // namespace
}  // namespace Viewer
