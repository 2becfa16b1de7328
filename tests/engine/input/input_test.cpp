/*
 * Feeds raw reports of keys, wheel, mouse and fingers to Input and checks what it shows in each
 * frame. Reports pile up until Step() begins a frame; a press or release then shows for one frame.
 * The last test covers OpenLink, which accepts web addresses only.
 */
#include "engine/input/input.h"

#include "engine/input/link.h"
#include "support/world_test.h"

namespace Engine {
namespace {

class DeskInput : public Testing::WorldTest {
protected:
    Input& input = Use<Input>();
};

TEST_F(DeskInput, ReportsShowFromTheNextFrameAndNoPressIsLost) {
    input.ReportWheel(1);
    input.ReportWheel(2);
    // Both reports fall before the same frame. The press shows first and the release is put off to
    // the next frame, so a quick tap is still seen.
    input.ReportKey(Key::W, true);
    input.ReportKey(Key::W, false);
    EXPECT_FALSE(input.Held(Key::W)) << "nothing before the frame";
    Step();
    EXPECT_TRUE(input.Pressed(Key::W) && input.Held(Key::W));
    EXPECT_FLOAT_EQ(input.Wheel(), 3) << "notches of one frame add up";
    // Three notches give 0.3, a tenth for each.
    EXPECT_FLOAT_EQ(input.ScrollAxis(), 0.3f);
    Step();
    EXPECT_TRUE(input.Released(Key::W) && !input.Held(Key::W)) << "the release waited a frame";
    EXPECT_FLOAT_EQ(input.Wheel(), 0);
    Step();
    EXPECT_FALSE(input.Released(Key::W));

    input.ReportMouse({10, 20});
    Step();
    input.ReportMouse({15, 18});
    input.ReportMouse({25, 28});
    Step();
    EXPECT_EQ(input.MousePosition(), Vec2(25, 28));
    // Measured from the last frame's position to the newest one: (25, 28) - (10, 20) = (15, 8).
    EXPECT_EQ(input.MouseDelta(), Vec2(15, 8));
}

// A drag whose press, moves and release each share a frame with other moves keeps exactly the
// motion made while the button was down.
TEST_F(DeskInput, ADragCountsOnlyTheMotionWhileItsButtonIsDown) {
    input.ReportMouse({0, 0});
    Step();
    input.ReportMouse({5, 0});
    input.ReportButton(MouseButton::Right, true);
    input.ReportMouse({25, 0});
    Step();
    EXPECT_EQ(input.MouseDelta(), Vec2(25, 0));
    // The button went down at x = 5, so only 25 - 5 = 20 counts, while the mouse itself moved 25.
    EXPECT_EQ(input.DragDelta(MouseButton::Right), Vec2(20, 0));
    EXPECT_EQ(input.DragDelta(MouseButton::Left), Vec2(0, 0));
    // The drag runs from (25, 0) to (45, 10), where the button goes up; the move on to 90 is not
    // part of it.
    input.ReportMouse({45, 10});
    input.ReportButton(MouseButton::Right, false);
    input.ReportMouse({90, 10});
    Step();
    EXPECT_EQ(input.DragDelta(MouseButton::Right), Vec2(20, 10));
    EXPECT_TRUE(input.Released(MouseButton::Right));
}

TEST_F(DeskInput, TouchesTakeTheLowestFreeIdsAndOneAloneIsTheLeftButton) {
    // The reported id 1001 is the device's own; fingerId is a small number given out from 0.
    input.ReportTouch(1001, {10, 10});
    Step();
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].fingerId, 0);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
    EXPECT_TRUE(input.Pressed(MouseButton::Left));
    EXPECT_EQ(input.MousePosition(), Vec2(10, 10));

    input.ReportTouch(2002, {50, 50});
    input.ReportTouch(1001, {12, 10});
    Step();
    ASSERT_EQ(input.Touches().size(), 2u);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(input.Touches()[1].fingerId, 1);
    EXPECT_TRUE(input.Released(MouseButton::Left)) << "two fingers are no button";

    input.ReportTouchEnd(1001);
    Step();
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended) << "listed once more as it lifts";
    EXPECT_EQ(input.Touches()[1].phase, TouchPhase::Stationary);
    input.ReportTouch(3003, {70, 70});
    Step();
    ASSERT_EQ(input.Touches().size(), 2u);
    // The list follows arrival, not ids: finger 2002 has moved up to index 0 and keeps id 1, while
    // the newcomer at index 1 gets id 0.
    EXPECT_EQ(input.Touches()[1].fingerId, 0) << "the lifted finger's id is free again";

    // The extra argument marks the touch as canceled instead of ended.
    input.ReportTouchEnd(2002, true);
    input.ReportTouchEnd(3003);
    Step();
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Canceled);
    Step();
    EXPECT_TRUE(input.Touches().empty());
}

TEST_F(DeskInput, OnlyWebAddressesOpen) {
    EXPECT_TRUE(OpenLink("https://example.org/orvanta"));
    EXPECT_TRUE(OpenLink("http://example.org"));
    // The right scheme alone is not enough: a space or a line break in an https address is refused
    // as well. Each of the six refusals logs one problem.
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "https://a b",
                                "ftp://example.org", "", "https://x\n"}) {
        EXPECT_FALSE(OpenLink(refused)) << refused;
    }
    EXPECT_EQ(log.problems.size(), 6u);
}

}  // namespace
}  // namespace Engine
