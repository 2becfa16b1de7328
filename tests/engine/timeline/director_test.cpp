/*
 * Checks timelines from the weights of single clips up to a director that plays them on scene
 * objects. World::Step drives the director, which moves its time on unless it is set to manual,
 * and hands each track's mixer a frame with the time and the clips' weights. The tests look at the
 * outcome on the actor, or at text written by a custom track.
 */
#include "engine/timeline/director.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/timeline/object_tracks.h"

namespace Engine {
namespace {

TEST(Track, OverlappingClipsCrossFade) {
    struct Plain final : ClipTrack<int> {
        // The weights are asked of the track directly, so no mixer is ever needed.
        std::unique_ptr<Mixer> CreateMixer() const override { return nullptr; }
    } track;
    // This clip covers 1 to 5 and the next 4 to 6, so they share the second from 4 to 5. At 1.5
    // the blend-in gives (1.5 - 1) / 2 = 0.25; at 4.75 the overlap gives 0.25 and 0.75. At 6 the
    // last clip no longer counts.
    track.AddClip({.start = 1, .duration = 4, .blendIn = 2}, 0);
    track.AddClip({.start = 4, .duration = 2}, 1);

    const struct {
        double time;
        float first, second;
        std::optional<std::size_t> strongest;
    } cases[] = {{0.5, 0, 0, {}},      {1.5, 0.25f, 0, 0},      {3.5, 1, 0, 0},
                 {4.5, 0.5f, 0.5f, 0}, {4.75, 0.25f, 0.75f, 1}, {6, 0, 0, {}}};
    for (const auto& [time, first, second, strongest] : cases) {
        const std::array weights{track.Weight(0, time), track.Weight(1, time)};
        EXPECT_EQ(weights, (std::array{first, second})) << time;
        // At 4.5 both weigh 0.5, and the tie goes to the earlier clip. With no weight above zero
        // there is no strongest.
        EXPECT_EQ((MixerFrame{time, weights}.Strongest()), strongest) << time;
    }
}

class Directing : public testing::Test {
protected:
    Directing() {
        auto timeline = std::make_shared<Timeline>();
        // The keys may be added out of order. From 0 to 8 in two seconds, x gains 4 a second,
        // which is where the expected positions below come from.
        timeline->AddTrack<TransformTrack>(actor)
            .position.Key(2, {8, 0, 0}, Approach::Linear)
            .Key(0, {});
        timeline->AddTrack<ActivationTrack>(actor).AddClip(1, 1);
        director.timeline = timeline;
    }

    World world;
    Object& actor = CreateObject("Actor");
    Director& director = CreateObject("Director").AddComponent<Director>();
};

TEST_F(Directing, PlaysToItsLastMomentAndStopsOrLoops) {
    director.Play();
    world.Step(0.5);
    EXPECT_FLOAT_EQ(actor.Position().x, 2);
    EXPECT_FALSE(actor.ActiveSelf());
    // 0.5 + 1.75 runs past the end at 2, so the final state is applied, x = 8 with the actor
    // active, before the director stops.
    world.Step(1.75);
    EXPECT_FLOAT_EQ(actor.Position().x, 8);
    EXPECT_TRUE(actor.ActiveSelf());
    EXPECT_FALSE(director.IsPlaying());

    director.Play();  // From its end, it starts over.
    world.Step(0.5);
    EXPECT_FLOAT_EQ(actor.Position().x, 2);
    director.loop = true;
    // Looping carries the excess over: 2.25 wraps to 0.25, and 0.25 * 4 = 1.
    world.Step(1.75);
    EXPECT_FLOAT_EQ(actor.Position().x, 1);
    EXPECT_TRUE(director.IsPlaying());
    // Stopping leaves the actor where it is rather than putting it back.
    director.Stop();
    world.Step(0.25);
    EXPECT_FLOAT_EQ(actor.Position().x, 1);
}

TEST_F(Directing, ByHandItAppliesOnlyWhenAskedAndSurvivesItsTarget) {
    director.timeUpdate = TimeUpdate::Manual;
    director.Play();
    director.SetTime(1);
    EXPECT_EQ(actor.Position().x, 0);
    // The first step after Play applies the time that was set, 1 * 4 = 4. Its own 0.5 is not
    // added, or x would be 6.
    world.Step(0.5);
    EXPECT_FLOAT_EQ(actor.Position().x, 4);
    director.SetTime(1.5);
    // Further steps apply nothing by hand, so x stays at 4 until Evaluate brings it to 1.5 * 4 =
    // 6.
    world.Step(0.5);
    EXPECT_FLOAT_EQ(actor.Position().x, 4);
    director.Evaluate();
    EXPECT_FLOAT_EQ(actor.Position().x, 6);

    Destroy(actor);
    // The step lets the destruction take effect, so that the track's target is really gone when it
    // is evaluated. The actor reference must not be used after this.
    world.Step();
    EXPECT_NO_THROW(director.Evaluate());
}

/// Writes each evaluation's clips and weights, in the manner of a track that a game defines.
class CaptionTrack final : public ClipTrack<std::string> {
public:
    // Keeps a reference, so the string must outlive the track's evaluations.
    explicit CaptionTrack(std::string& written) : written(written) {}

    std::unique_ptr<Mixer> CreateMixer() const override {
        // The mixer reads the clips from its track, where clip i belongs to weight i, so the track
        // must live as long as the mixer is used.
        struct Writer final : Mixer {
            const CaptionTrack& track;
            explicit Writer(const CaptionTrack& track) : track(track) {}
            void ProcessFrame(const MixerFrame& frame) override {
                for (std::size_t clip = 0; clip < frame.weights.size(); ++clip) {
                    track.written += fmt::format("{}{} ", track.Clips()[clip], frame.weights[clip]);
                }
            }
        };
        return std::make_unique<Writer>(*this);
    }

private:
    std::string& written;
};

TEST_F(Directing, ACustomTrackIsMixedAtTheEndOfTheFrameAtTheTimeSetByThen) {
    auto timeline = std::make_shared<Timeline>();
    std::string first, second;
    auto& captions = timeline->AddTrack<CaptionTrack>(first);
    captions.AddClip({.start = 0, .duration = 2}, "a");
    captions.AddClip({.start = 1.5, .duration = 1.5}, "b");
    director.timeline = timeline;
    director.timeUpdate = TimeUpdate::Manual;

    // Only asks for an evaluation. The step carries it out at 1.75, set afterwards, which is
    // halfway through the overlap from 1.5 to 2, hence 0.5 each.
    director.DeferredEvaluate();
    director.SetTime(1.75);
    EXPECT_EQ(first, "");
    world.Step();
    EXPECT_EQ(first, "a0.5 b0.5 ");

    // Added after the first evaluation has made its mixers, so the director must notice that the
    // timeline has grown.
    timeline->AddTrack<CaptionTrack>(second).AddClip({.start = 1, .duration = 1}, "c");
    director.Evaluate();
    EXPECT_EQ(second, "c1 ") << "a new track gets its own mixer";
}

}  // namespace
}  // namespace Engine
