/*
 * Feeds touches into the input and reads the pinch after stepping the world. A touch stays down
 * between steps until its end is reported, so a step without a report stands for resting fingers.
 */
#include "viewer/touch/pinch_gesture.h"

#include "support/world_test.h"

namespace Viewer {
namespace {

using Engine::Vec2;

class PinchGestureTest : public Testing::WorldTest {
protected:
    Engine::Input& input = Engine::Use<Engine::Input>();
    PinchGesture& pinch = Spawn<PinchGesture>();
};

TEST_F(PinchGestureTest, FollowsTheSizeAndCentreOfTwoFingers) {
    input.ReportTouch(1, {100, 100});
    input.ReportTouch(2, {200, 100});
    Step();
    EXPECT_FLOAT_EQ(pinch.PinchSize(), 100);
    EXPECT_EQ(pinch.PinchCenter(), Vec2(150, 100));
    EXPECT_FLOAT_EQ(pinch.DeltaPinchSize(), 0) << "no change in the frame they come down";

    // The fingers are now 140 apart instead of 100, and the centre has gone from 150 to 170.
    input.ReportTouch(2, {240, 100});
    Step();
    EXPECT_FLOAT_EQ(pinch.DeltaPinchSize(), 40);
    EXPECT_EQ(pinch.DeltaPinchCenter(), Vec2(20, 0));
    // From 140 to 150 is 10 in this frame, and 50 since the start at 100.
    input.ReportTouch(1, {90, 100});
    Step();
    EXPECT_FLOAT_EQ(pinch.DeltaPinchSize(), 10);
    EXPECT_FLOAT_EQ(pinch.DeltaPinchSizeSincePinchStart(), 50);
    Step();
    EXPECT_FLOAT_EQ(pinch.DeltaPinchSize(), 0) << "resting fingers";
}

TEST_F(PinchGestureTest, TheCentrePassesToTheFingerThatStays) {
    input.ReportTouch(1, {100, 100});
    input.ReportTouch(2, {200, 100});
    Step();
    input.ReportTouchEnd(1);
    Step();
    EXPECT_EQ(pinch.PinchCenter(), Vec2(200, 100));
    EXPECT_FLOAT_EQ(pinch.PinchSize(), 0);
    EXPECT_FLOAT_EQ(pinch.DeltaPinchSizeSincePinchStart(), 0);
    // The centre went from 150 to 200 in the step that lifted the finger; it is the step after it
    // that must show no movement.
    Step();
    EXPECT_EQ(pinch.PinchCenter(), Vec2(200, 100));
    EXPECT_EQ(pinch.DeltaPinchCenter(), Vec2(0, 0)) << "no jump once alone";
    input.ReportTouch(2, {210, 95});
    Step();
    EXPECT_EQ(pinch.DeltaPinchCenter(), Vec2(10, -5)) << "then the finger's own movement";
}

TEST_F(PinchGestureTest, ReadsZeroWithNoFinger) {
    input.ReportTouch(1, {100, 100});
    input.ReportTouch(2, {200, 100});
    Step();
    input.ReportTouchEnd(1);
    input.ReportTouchEnd(2);
    Step(2);
    EXPECT_EQ(pinch.PinchCenter(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(pinch.PinchSize(), 0);
}

}  // namespace
}  // namespace Viewer
