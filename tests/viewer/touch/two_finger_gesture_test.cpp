/*
 * Drives a TwoFingerGesture with reported touches and counts its events. Two fingers down start
 * it, further steps with both down move it, and lifting a finger ends it, after which it reads
 * zero. Angles go clockwise from screen up, along the line from the first finger to the second.
 */
#include "viewer/touch/two_finger_gesture.h"

#include "support/world_test.h"

namespace Viewer {
namespace {

using Engine::Vec2;

constexpr Vec2 Middle{500, 500};

/// A point 100 pixels from the middle, `degrees` clockwise from screen up.
Vec2 Around(float degrees) {
    // Sine goes to x and cosine to y because the angle starts at up instead of right: 90 degrees
    // gives (600, 500).
    return Middle +
           100.0f * Vec2{std::sin(Engine::Radians(degrees)), std::cos(Engine::Radians(degrees))};
}

class TwoFingerGestureTest : public Testing::WorldTest {
protected:
    TwoFingerGestureTest() {
        gesture.Started.Subscribe([this](TwoFingerGesture&) { ++started; });
        gesture.Moved.Subscribe([this](TwoFingerGesture&) { ++moved; });
        gesture.Ended.Subscribe([this](TwoFingerGesture& ending) {
            ++ended;
            // Taken during the event, since the total reads zero once the gesture has ended.
            totalAtEnd = ending.TotalDeltaPinchCenter();
        });
    }

    // Both touches are reported before the one step, so the gesture starts in that step.
    void PutDown(Vec2 first, Vec2 second) {
        input.ReportTouch(1, first);
        input.ReportTouch(2, second);
        Step();
    }

    Engine::Input& input = Engine::Use<Engine::Input>();
    TwoFingerGesture& gesture = Spawn<TwoFingerGesture>();
    int started = 0, moved = 0, ended = 0;
    Vec2 totalAtEnd{0};
};

TEST_F(TwoFingerGestureTest, StartsOnceAndRestingFingersStillMove) {
    PutDown({100, 100}, {300, 100});
    EXPECT_EQ(started, 1);
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(gesture.State(), TwoFingerGestureState::Active);
    EXPECT_EQ(gesture.InitialPinchCenter(), Vec2(200, 100));
    EXPECT_FLOAT_EQ(gesture.Angle(), 90) << "the second finger is to the right of the first";
    Step(2);
    EXPECT_EQ(moved, 2);
    EXPECT_EQ(gesture.DeltaPinchCenter(), Vec2(0, 0));
}

TEST_F(TwoFingerGestureTest, ASecondFingerStartsTheGestureAsItComesDown) {
    input.ReportTouch(1, {100, 100});
    Step(2);
    EXPECT_EQ(started, 0);
    // Straight above the first finger, hence the angle of 0.
    input.ReportTouch(2, {100, 300});
    Step();
    EXPECT_EQ(started, 1);
    EXPECT_FLOAT_EQ(gesture.Angle(), 0) << "the finger down first is the first";
}

TEST_F(TwoFingerGestureTest, TurningAcrossScreenUpIsASmallTurn) {
    struct Case {
        float from, to, delta;
    };
    // Plain subtraction would make 350 to 10 a turn of -340; the short way round is 20.
    for (const Case& turn : {Case{350, 10, 20}, Case{10, 350, -20}, Case{30, 50, 20}}) {
        PutDown(Middle, Around(turn.from));
        input.ReportTouch(2, Around(turn.to));
        Step();
        EXPECT_NEAR(gesture.DeltaAngle(), turn.delta, 1e-3) << turn.from << " to " << turn.to;
        input.ReportTouchEnd(1);
        input.ReportTouchEnd(2);
        // The gesture must be over before the next PutDown, which would otherwise count as
        // movement of this one.
        Step(2);
    }
}

TEST_F(TwoFingerGestureTest, LiftingAFingerEndsWithTheWholeGestureThenReadsZero) {
    PutDown({100, 100}, {300, 100});
    input.ReportTouch(1, {110, 100});
    input.ReportTouch(2, {310, 100});
    Step();
    input.ReportTouch(1, {120, 100});
    input.ReportTouch(2, {320, 100});
    Step();
    // Two moves of 10 took the centre from 200 to 220, so the total at the end is 20, not the 10
    // of the last step.
    input.ReportTouchEnd(2);
    Step();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(totalAtEnd, Vec2(20, 0));
    EXPECT_EQ(gesture.State(), TwoFingerGestureState::Inactive);
    EXPECT_EQ(gesture.PinchCenter(), Vec2(0, 0));
    EXPECT_EQ(gesture.TotalDeltaPinchCenter(), Vec2(0, 0));
}

TEST_F(TwoFingerGestureTest, AThirdFingerChangesNothing) {
    PutDown({100, 100}, {300, 100});
    // Counted in, this far touch would pull the centre away from (200, 100).
    input.ReportTouch(3, {900, 900});
    Step();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(gesture.PinchCenter(), Vec2(200, 100));
    EXPECT_EQ(gesture.DeltaPinchCenter(), Vec2(0, 0));
}

TEST_F(TwoFingerGestureTest, NoFingerMakesItInactiveWithoutAnEnd) {
    PutDown({100, 100}, {300, 100});
    input.ReportTouchEnd(1);
    input.ReportTouchEnd(2);
    Step();
    ASSERT_EQ(ended, 1) << "the followed fingers lifting still end it";
    // A second step without fingers must not raise Ended again.
    Step();
    EXPECT_EQ(gesture.State(), TwoFingerGestureState::Inactive);
    EXPECT_EQ(ended, 1);
}

TEST_F(TwoFingerGestureTest, AnglesRunClockwiseFromTheFirstVector) {
    struct Case {
        Vec2 to;
        float degrees;
    };
    // The result covers the full circle, so left is 270 rather than -90.
    for (const Case& angle : {Case{{0, 1}, 0}, Case{{1, 0}, 90}, Case{{0, -1}, 180},
                              Case{{-1, 0}, 270}, Case{{-1, 1}, 315}}) {
        EXPECT_NEAR(TwoFingerGesture::ComputeAngle({0, 1}, angle.to), angle.degrees, 1e-3);
    }
}

}  // namespace
}  // namespace Viewer
