/*
 * Plays scene animations frame by frame with Step, at 72 frames a second, and checks the time they
 * keep against the pose their director shows. The first fixture uses the rig's "Pose" object,
 * whose x equals the applied time in seconds, and a log of events. The second gives its timelines
 * no tracks and looks at what playing does to the scene camera and the flags.
 */
#include "viewer/animations/scene_animation.h"

#include "viewer/animations/animation_rig.h"
#include "viewer/camera/camera_rig.h"

namespace Viewer {
namespace {

using Engine::Object;

// Adds one event list to the rig. All three handlers append to it, so it shows the order between
// different events too.
class SceneAnimationTest : public Testing::AnimationRig {
protected:
    /// Writes down each event of `animation` as it comes.
    void Listen(SceneAnimation& animation) {
        // The format {:g} prints a time of exactly zero as "progress 0", the text that the tests
        // compare with.
        animation.AnimationProgress.Subscribe(
            [this](double time, double) { events.push_back(fmt::format("progress {:g}", time)); });
        animation.AnimationLooped.Subscribe([this] { events.emplace_back("looped"); });
        animation.AnimationFinished.Subscribe([this] { events.emplace_back("finished"); });
    }

    std::vector<std::string> events;
};

TEST_F(SceneAnimationTest, TheDirectorMovesOnlyByTheAnimationsHand) {
    SceneAnimation& animation = MakeAnimation(2);
    // Ten frames without Play: the director must not advance by itself.
    Step(10);
    EXPECT_EQ(animation.Time(), 0);
    EXPECT_FALSE(animation.IsPlaying());
    animation.Play();
    // 36 / 72 = 0.5 s, which the pose shows as 0.5 m.
    Step(36);
    EXPECT_NEAR(animation.Time(), 0.5, 1e-6);
    EXPECT_NEAR(Shown(animation), 0.5, 1e-6) << "applied at the end of each frame";
}

TEST_F(SceneAnimationTest, ALoopStartsAgainAtExactlyZeroAndSaysSoOnce) {
    SceneAnimation& animation =
        MakeAnimation(2, [](SceneAnimation& made, auto&) { made.loop = true; });
    Listen(animation);
    animation.Play();
    // 143 / 72 is about 1.986 s, one frame short of the end.
    Step(143);
    EXPECT_GT(animation.Time(), 1.98);
    // Drops the progress of the frames so far, leaving just what the wrapping frame sends.
    events.clear();
    Step();  // 144 frames of 1/72 s reach 2 s.
    EXPECT_EQ(animation.Time(), 0);
    EXPECT_EQ(Shown(animation), 0);
    EXPECT_THAT(events, ::testing::ElementsAre("looped", "progress 0"));
    EXPECT_TRUE(animation.IsPlaying());
}

TEST_F(SceneAnimationTest, AtItsEndItStopsAndTheExitListsFollowTwoFrameEndsLater) {
    Object& hidden = Engine::CreateObject("Hidden on exit");
    Object& shown = Engine::CreateObject("Shown on exit");
    shown.SetActive(false);
    Object& own = Engine::CreateObject("Its own");
    SceneAnimation& animation = MakeAnimation(0.5, [&](SceneAnimation& made, auto&) {
        made.animationObjects = {own};
        // The null entry must be skipped without stopping the rest of the list.
        made.hideOnExit = {hidden, nullptr};
        made.showOnExit = {shown};
    });
    EXPECT_FALSE(own.ActiveSelf()) << "off until it plays";
    Listen(animation);
    animation.Play();
    EXPECT_TRUE(own.ActiveSelf());
    Step(35);
    events.clear();
    Step();  // 36 frames reach 0.5 s.
    // Time is already back at zero when the last progress goes out, and "finished" comes after it.
    EXPECT_THAT(events, ::testing::ElementsAre("progress 0", "finished"));
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_FALSE(own.ActiveSelf());
    EXPECT_EQ(Shown(animation), 0);
    // The frame that ends the run counts as the first frame end; the Step below brings the second,
    // when both exit lists take effect.
    EXPECT_TRUE(hidden.ActiveSelf()) << "not yet after the first frame end";
    Step();
    EXPECT_FALSE(hidden.ActiveSelf());
    EXPECT_TRUE(shown.ActiveSelf());
}

TEST_F(SceneAnimationTest, PausingHoldsTheTimeAndSeekingShowsThePoseAtOnce) {
    SceneAnimation& animation = MakeAnimation(4);
    animation.Play();
    Step(72);
    animation.Pause();
    Step(72);
    EXPECT_NEAR(animation.Time(), 1, 1e-6);
    EXPECT_TRUE(animation.IsPaused());
    // Half of 4 s is 2 s; the Step after it lets the director apply the pose although the
    // animation is paused.
    animation.SetNormalizedTime(0.5);
    Step();
    EXPECT_EQ(animation.Time(), 2);
    EXPECT_EQ(Shown(animation), 2);
    EXPECT_TRUE(animation.IsPaused()) << "seeking does not play";
    animation.SetTime(9);
    EXPECT_EQ(animation.Time(), 4) << "clamped to the duration";
    // The time stands at the end, 4 s, so the next frame finishes the run and puts it back to
    // zero.
    animation.Resume();
    Step(72);
    EXPECT_NEAR(animation.Time(), 0, 1e-6) << "a run that does not loop ends at once";
}

TEST_F(SceneAnimationTest, FrameConversionsRoundHalvesToEvenAndClamp) {
    SceneAnimation& animation = MakeAnimation(1);
    // At 60 frames a second these are frames 2.5 and 3.5. Rounding halves up would give 3 and 4;
    // rounding to even gives 2 and 4.
    EXPECT_EQ(animation.TimeToFrame(2.5 / 60), 2);
    EXPECT_EQ(animation.TimeToFrame(3.5 / 60), 4);
    EXPECT_EQ(animation.FrameToTime(30), 0.5);
    EXPECT_EQ(animation.FrameToTime(90), 1) << "1.5 s lies beyond the end";
    EXPECT_EQ(animation.DurationFrames(), 60);
    animation.SetFrame(45);
    EXPECT_EQ(animation.Time(), 0.75);
    // With no frame rate a frame has no length, so each frame converts to time 0 and SetFrame goes
    // from 0.75 s back to the start.
    animation.fps = 0;
    EXPECT_EQ(animation.FrameToTime(30), 0);
    animation.SetFrame(45);
    EXPECT_EQ(animation.Time(), 0);

    // A zero duration would otherwise be the divisor here.
    SceneAnimation& empty = MakeAnimation(0);
    EXPECT_EQ(empty.TimeToNormalizedTime(0.5), 0);
}

// An animation seen through its own camera takes the screen from the scene camera and the flags
// while it plays, and gives it back when it stops; one without leaves them be.
class OwnCameraTest : public Viewer::Testing::CameraRig {
protected:
    static SceneAnimation& Make(bool hideMainCamera) {
        Object& object = Engine::CreateObject("Animation", [&](Object& built) {
            auto timeline = std::make_shared<Engine::Timeline>();
            // The timeline has no tracks to give it a length, so this makes the run last 1 s.
            timeline->minimumDuration = 1;
            built.AddComponent<Engine::Director>().timeline = std::move(timeline);
            built.AddComponent<SceneAnimation>().hideMainCamera = hideMainCamera;
        });
        return *object.GetComponent<SceneAnimation>();
    }
};

TEST_F(OwnCameraTest, HidesTheSceneCameraAndTheFlagsWhileItPlays) {
    SceneCamera& camera = MakeCameraAtDefaultView();
    auto& flags = Spawn<Testing::FakeFlags>();
    Engine::Camera& lens = *camera.QuarnCamera();
    // Played first, to show that an animation without the flag set leaves the camera and the flags
    // alone.
    SceneAnimation& plain = Make(false);
    plain.Play();
    EXPECT_TRUE(lens.Enabled());
    EXPECT_FALSE(flags.hidden);
    SceneAnimation& tour = Make(true);
    tour.Play();
    EXPECT_FALSE(lens.Enabled());
    EXPECT_TRUE(flags.hidden);
    // 80 / 72 is about 1.1 s, past the end of the 1 s run.
    Step(80);
    EXPECT_TRUE(lens.Enabled()) << "back at its end";
    EXPECT_FALSE(flags.hidden);
}

TEST_F(OwnCameraTest, WithoutCameraOrFlagsItStillPlays) {
    // Neither a scene camera nor flags were spawned, and both Play and Stop must cope with that
    // without logging a problem.
    SceneAnimation& tour = Make(true);
    tour.Play();
    Step();
    tour.Stop();
    EXPECT_THAT(log.problems, ::testing::IsEmpty());
}

}  // namespace
}  // namespace Viewer
