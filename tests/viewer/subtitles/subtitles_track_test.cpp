#include "viewer/subtitles/subtitles_track.h"

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/core/app.h"
#include "viewer/animations/animation_rig.h"
#include "viewer/animations/scene_animations_manager.h"
#include "viewer/subtitles/subtitles_manager.h"

namespace Viewer {
namespace {

/// The main animation, standing still at whatever time it is given, with "a" from 0 to 10 s and
/// "b" from 5 to 15 s, cross-fading over their overlap, and a key that the table lacks from 15
/// to 16 s.
class SubtitlesTrackTest : public Testing::AnimationRig {
protected:
    SubtitlesTrackTest() {
        Spawn<Game::App>();
        content.Write("resources/subtitles/en/turbine.txt", "[a] Alpha\n[b] Beta\n");
        Engine::Object& object = Engine::CreateObject("Subtitles", [](Engine::Object& built) {
            Engine::Object& canvas = built.AddChild("Canvas");
            auto& made = built.AddComponent<SubtitlesManager>();
            made.canvas = canvas.AddComponent<Engine::Canvas>(Engine::Canvas::Space::Screen);
            made.subtitleText = canvas.AddChild("Text").AddComponent<Engine::Label>();
        });
        subtitles = object.GetComponent<SubtitlesManager>();
        subtitles->Init("turbine");
        manager.Init();
    }

    /// The line shown once the frame after moving to `seconds` has ended; "" for none.
    std::string LineAt(double seconds) {
        tour.SetTime(seconds);
        Step();
        return subtitles->canvas->GetObject().ActiveSelf() ? subtitles->subtitleText->Text() : "";
    }

    SceneAnimation& tour = MakeAnimation(20, [](SceneAnimation& made, Engine::Timeline& timeline) {
        made.hideMainCamera = true;
        made.speed = 0;
        auto& track = timeline.AddTrack<SubtitlesTrack>();
        track.AddClip({.start = 0, .duration = 10}, {{"a"}});
        track.AddClip({.start = 5, .duration = 10}, {{"b"}});
        track.AddClip({.start = 15, .duration = 1}, {{"missing"}});
    });
    SceneAnimationsManager& manager = Spawn<SceneAnimationsManager>();
    SubtitlesManager* subtitles = nullptr;
};

TEST_F(SubtitlesTrackTest, ThePlayingAnimationShowsTheLineOfItsStrongestClip) {
    EXPECT_EQ(LineAt(2), "") << "not while it is stopped";
    manager.PlaySelectedAnimation(false);
    const struct {
        double time;
        std::string line;
    } cases[] = {
        {2, "Alpha"},        {7, "Alpha"},  // 0.6 against 0.4
        {8, "Beta"},                        // 0.4 against 0.6
        {7.5, "Alpha"},                     // a tie goes to the earlier clip
        {15.5, "[missing]"}, {17, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(LineAt(c.time), c.line) << c.time;
}

TEST_F(SubtitlesTrackTest, PausingKeepsTheLineAndSeekingShowsTheNewOneAfterAFrame) {
    manager.PlaySelectedAnimation(false);
    ASSERT_EQ(LineAt(2), "Alpha");
    manager.PauseSelectedAnimation();
    EXPECT_EQ(LineAt(12), "Alpha") << "paused, the line stays";
    manager.ResumeSelectedAnimation();
    manager.SetAnimationNormalizedTime(0.1);
    EXPECT_FALSE(subtitles->canvas->GetObject().ActiveSelf()) << "hidden by the seek";
    Step();
    EXPECT_EQ(subtitles->subtitleText->Text(), "Alpha") << "shown again at the new time";
    manager.StopSelectedAnimation();
    EXPECT_FALSE(subtitles->canvas->GetObject().ActiveSelf());
}

}  // namespace
}  // namespace Viewer
