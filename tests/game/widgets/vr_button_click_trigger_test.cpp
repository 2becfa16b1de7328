/*
 * Counts clicks to check that a ray has to press and release over the button, while a poke clicks
 * by itself.
 */
#include "game/widgets/vr_button_click_trigger.h"

#include "canvas_widget_test.h"

namespace Testing {
namespace {

class ClickTriggers : public CanvasWidgetTest {
protected:
    ClickTriggers() {
        trigger.onClick.Subscribe([this] { ++clicks; });
    }

    Game::VRButtonClickTrigger& trigger = Add<Game::VRButtonClickTrigger>({0, 0}, {100, 100});
    int clicks = 0;
};

TEST_F(ClickTriggers, ARayClicksOnlyWhenReleasedOverTheButton) {
    Point({0, 0}, true);
    Point({0, 0});
    EXPECT_EQ(clicks, 1);
    Point({0, 0}, true);
    // The button reaches 50 units to either side, so this release is outside and the count stays.
    Point({150, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ClickTriggers, AFingerClicksOnce) {
    // The poke runs for 72 frames, so a click repeated while the finger rests would show.
    Poke({0, 0}, [] {});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Testing
