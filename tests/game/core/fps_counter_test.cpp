/*
 * Feeds the frame counter frames of chosen length and reads the label it writes, a mean frame rate
 * followed by the viewport scale. The rate changes only when an interval ends, while the scale is
 * current in each frame. Window runs exactly one interval on a new counter, which lets a test aim
 * the mean at an exact half.
 */
#include "game/core/fps_counter.h"

#include <utility>

#include "engine/system/time.h"
#include "game/core/render_controller.h"
#include "support/world_test.h"

namespace Testing {
namespace {

using namespace Engine;
using Game::FpsCounter;

class FrameRates : public WorldTest {
protected:
    static FpsCounter& MakeCounter() {
        return *CreateObject("Rate", [](Object& object) {
                    object.AddComponent<Label>();
                    object.AddComponent<FpsCounter>();
                }).GetComponent<FpsCounter>();
    }

    /// A new counter's first interval: frames of 1/64 s and of 1/128 s, whose rates are exact.
    std::string Window(int slow, int fast) {
        Destroy(counter->GetObject());
        counter = MakeCounter();
        counter->updateInterval = static_cast<float>(slow) / 64 + static_cast<float>(fast) / 128;
        for (int i = 0; i < slow; ++i) world.Step(1.0 / 64);
        // Stops one frame short, so that the text can be seen to change with the last one. This
        // needs at least one fast frame.
        for (int i = 0; i < fast - 1; ++i) world.Step(1.0 / 128);
        const std::string before = Text();
        world.Step(1.0 / 128);
        EXPECT_NE(Text(), before) << "the interval ends with its last frame";
        return Text();
    }

    std::string Text() const { return counter->GetObject().GetComponent<Label>()->Text(); }

    Game::RenderController& controller = Spawn<Game::RenderController>();
    Ref<FpsCounter> counter = MakeCounter();
};

TEST_F(FrameRates, TheMeanRateRoundsToEvenAndTheScaleShowsTwoDecimals) {
    EXPECT_EQ(Window(113, 15), "72 / 1.00") << "71.5";
    // The case that tells the rules apart: 72.5 goes to the even 72, where rounding halves up
    // would give 73.
    EXPECT_EQ(Window(111, 17), "72 / 1.00") << "72.5";
    EXPECT_EQ(Window(109, 19), "74 / 1.00") << "73.5";

    controller.SetRenderViewportScale(0.757f);
    // A single frame is far from ending the 1.85 s interval, so the 74 stays while the scale is
    // already new.
    Step();
    EXPECT_EQ(Text(), "74 / 0.76") << "the scale follows every frame, the rate its interval";

    // Halves round up, also where the float lies just short of the half or exactly on it.
    for (const auto& [scale, shown] : {std::pair{0.125f, "74 / 0.13"}, {0.815f, "74 / 0.82"}}) {
        controller.SetRenderViewportScale(scale);
        Step();
        EXPECT_EQ(Text(), shown) << scale;
    }
}

TEST_F(FrameRates, FramesOfNoTimeAreLeftOut) {
    counter->updateInterval = 0.25f;
    Step(10);
    // With the scale at 0 a frame takes no time, and its rate would be a division by zero. The 20
    // real frames last about 0.28 s, enough to end the 0.25 s interval with a plain 72.
    Time::SetScale(0);
    Step(5);
    Time::SetScale(1);
    Step(10);
    EXPECT_EQ(Text(), "72 / 1.00");
    EXPECT_EQ(counter->CurrentFps(), 72);
}

}  // namespace
}  // namespace Testing
