/*
 * Runs float, vector and colour easings by hand, passing elapsed seconds to Update, so no world or
 * frame loop is involved. Values, time and running state are read straight from the easing, while
 * a listener attached before the run logs the raised events as strings, so a single comparison
 * checks which events came and in what order. Taking the log also empties it, so the next
 * comparison covers what happened since. The closing tests contrast floats, which follow a curve
 * past its end, with vectors and colours, which are held between their ends.
 */
#include "glidework/easing/easing.h"

#include <gtest/gtest.h>

#include "glidework/easing/float_easing.h"
#include "glidework/easing/vector_easing.h"
#include "support/near.h"

namespace Testing {
namespace {

using namespace Glidework;
using enum EasingType;

/// What a float easing has raised, in order: "start", "=VALUE", "finish", "stop".
struct Heard : Engine::Referent {
    explicit Heard(FloatEasing& easing) {
        easing.EasingStarted.Subscribe(this, [this] { events.push_back("start"); });
        easing.ValueChanged.Subscribe(this, [this](float value) {
            // Six decimals cut to five characters: 2.5 becomes "2.500000" and then "2.500", while
            // 10 becomes "10.00", so larger values are compared with fewer decimals.
            events.push_back("=" + std::to_string(value).substr(0, 5));
        });
        easing.EasingFinished.Subscribe(this, [this] { events.push_back("finish"); });
        easing.EasingStopped.Subscribe(this, [this] { events.push_back("stop"); });
    }

    std::vector<std::string> Take() { return std::exchange(events, {}); }

    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST(Easing, ANewValueIsIdleAndRaisesNothing) {
    FloatEasing easing;
    Heard heard(easing);
    EXPECT_FALSE(easing.Running());
    EXPECT_EQ(easing.Update(0.5f), 0);
    easing.Stop();
    easing.SetTime(1);
    EXPECT_EQ(easing.Time(), 0);
    EXPECT_TRUE(heard.events.empty());
}

TEST(Easing, RunsThroughItsDelayThenAlongTheCurveToItsEnd) {
    FloatEasing easing;
    Heard heard(easing);
    easing.Start(0, 10, 1, Linear, 0.5f);
    EXPECT_EQ(heard.Take(), (Events{"start", "=0.000"}));

    EXPECT_EQ(easing.Update(0.25f), 0);
    EXPECT_EQ(easing.Time(), 0.25f);
    EXPECT_EQ(heard.Take(), (Events{"=0.000"}));

    // Time is now 0.75; less the delay of 0.5 that is a quarter of the one-second run, and a
    // quarter of the way from 0 to 10 is 2.5.
    EXPECT_EQ(easing.Update(0.5f), 2.5f);
    EXPECT_TRUE(easing.Running());

    // The step would reach 1.75, but time stops at delay plus duration, 0.5 + 1 = 1.5.
    EXPECT_EQ(easing.Update(1), 10);
    EXPECT_EQ(easing.Time(), 1.5f);
    EXPECT_FALSE(easing.Running());
    EXPECT_EQ(heard.Take(), (Events{"=2.500", "=10.00", "finish"}));

    EXPECT_EQ(easing.Update(1), 10);
    EXPECT_TRUE(heard.events.empty());
}

TEST(Easing, OneLargeStepFinishesTheRun) {
    FloatEasing easing(3, 7, 1);
    EXPECT_EQ(easing.Update(5), 7);
    EXPECT_EQ(easing.Time(), 1);
    EXPECT_FALSE(easing.Running());
}

TEST(Easing, StopKeepsTheValueAndIsHeardOnlyWhileRunning) {
    FloatEasing easing;
    Heard heard(easing);
    easing.Start(0, 10, 1);
    easing.Update(0.3f);
    heard.Take();
    easing.Stop();
    easing.Stop();
    EXPECT_EQ(heard.Take(), (Events{"stop"}));
    EXPECT_FLOAT_EQ(easing.Value(), 3);
    // A stopped easing ignores further time, so the value stays at 3 instead of going on to 10.
    EXPECT_FLOAT_EQ(easing.Update(1), 3);

    easing.Start(0, 1, 0.1f);
    easing.Update(1);
    heard.Take();
    easing.Stop();
    EXPECT_TRUE(heard.events.empty());
}

TEST(Easing, StartingAgainRestartsWithoutStopping) {
    FloatEasing easing;
    Heard heard(easing);
    easing.Start(0, 10, 1);
    easing.Update(0.5f);
    heard.Take();
    easing.Start(20, 30, 2, InCubic);
    EXPECT_EQ(easing.Time(), 0);
    EXPECT_EQ(easing.Value(), 20);
    EXPECT_EQ(easing.EasingFunction(), &EasingFunctions::InCubic);
    EXPECT_EQ(heard.Take(), (Events{"start", "=20.00"}));
}

TEST(Easing, SettingTheTimeClampsItAndNeverEndsTheRun) {
    FloatEasing easing(0, 10, 1, Linear, 0.5f);
    easing.SetTime(-1);
    EXPECT_EQ(easing.Time(), 0);
    // Clamped to 1.5, the end of delay plus duration. The value is already the last one, yet
    // ending the run is left to the next Update, for which a step of zero is enough.
    easing.SetTime(100);
    EXPECT_EQ(easing.Time(), 1.5f);
    EXPECT_EQ(easing.Value(), 10);
    EXPECT_TRUE(easing.Running());
    easing.Update(0);
    EXPECT_FALSE(easing.Running());
}

TEST(Easing, ARunWithoutDurationHasItsEndValueAndEndsAfterItsDelay) {
    for (const float duration : {0.0f, -1.0f}) {
        FloatEasing easing(2, 8, duration, OutCubic, 0.25f);
        EXPECT_EQ(easing.Value(), 8);
        easing.Update(0.125f);
        EXPECT_TRUE(easing.Running());
        // Two steps of 0.125 add up to exactly 0.25 in binary, so the run ends on this step
        // without any rounding slack.
        EXPECT_EQ(easing.Update(0.125f), 8);
        EXPECT_FALSE(easing.Running());
    }
    FloatEasing undelayed(2, 8, 0);
    EXPECT_EQ(undelayed.Update(0), 8);
    EXPECT_FALSE(undelayed.Running());
}

TEST(Easing, AFloatKeepsTheOvershootAndTheEndOfItsCurve) {
    FloatEasing back(0, 1, 1, OutBack);
    float highest = 0;
    while (back.Running()) highest = std::max(highest, back.Update(1.0f / 72));
    EXPECT_NEAR(highest, 1.1f, 1e-3f);

    FloatEasing elastic(0, 50, 0.8f, OutElastic);
    elastic.Update(1);
    // The elastic curve ends slightly above one, at 1 + 1/2048, and the float keeps that: 50 +
    // 50/2048 = 50.0244140625.
    EXPECT_EQ(elastic.Value(), 50.0244140625f);
}

TEST(Easing, VectorsAndColoursNeverPassTheirEnds) {
    Vector3Easing back({0, 0, 0}, {1, 2, 3}, 1, OutBack);
    float highest = 0;
    while (back.Running()) highest = std::max(highest, back.Update(1.0f / 72).z);
    EXPECT_EQ(highest, 3);

    Vector3Easing elastic({0, 0, 0}, {0, 50, 0}, 0.8f, OutElastic);
    EXPECT_THAT(elastic.Update(1), Near({0, 50, 0}));

    EXPECT_EQ(ColorEasing().Value().a, 0);
    ColorEasing colour(Engine::Color{0, 0, 0, 0}, Engine::Color{1, 1, 1, 1}, 1, InBack);
    colour.Update(0.3f);
    // This curve first dips below its start, which would make alpha negative here; the colour
    // holds it at 0.
    EXPECT_EQ(colour.Value().a, 0);
}

}  // namespace
}  // namespace Testing
