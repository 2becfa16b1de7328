/*
 * Checks that a press dragged far enough counts as one swipe, told both by the event of its
 * direction and by SwipeDetected. All handlers append to one string, so the expectations fix their
 * number and order too: the word first, then the direction's number.
 */
#include "game/widgets/ui_swipeable.h"

#include "support/canvas_test.h"

namespace Testing {
namespace {

using namespace Engine;
using Game::SwipeDirection;

class Swipes : public CanvasTest {
protected:
    Swipes() {
        for (const auto& [event, word] : {std::pair{&swipeable.onSwipeLeft, "left"},
                                          {&swipeable.onSwipeRight, "right"},
                                          {&swipeable.onSwipeUp, "up"},
                                          {&swipeable.onSwipeDown, "down"}}) {
            event->Subscribe([this, word] { heard += std::string(word) + " "; });
        }
        swipeable.SwipeDetected.Subscribe(
            [this](SwipeDirection direction) { heard += std::to_string(int(direction)) + " "; });
    }

    /// Presses at the centre, drags by `by`, and lets go at `release` from the centre.
    std::string Swipe(Vec2 by, Vec2 release) {
        heard.clear();
        Point({0, 0}, true);
        Point(by, true);
        Point(release);
        return heard;
    }

    Game::UISwipeable& swipeable =
        Add(root, {0, 0}, {400, 300}).GetObject().AddComponent<Game::UISwipeable>();
    std::string heard;
};

TEST_F(Swipes, OneSwipeAPressOnceItHasGoneFarEnough) {
    // The distance from the press must reach 50: (30, 40) is exactly 50 long, 49.9 is too short.
    // The larger part decides the direction, and a tie such as (40, -40) goes to the vertical.
    // After (50, 0) the press is spent, so the release at -120 adds nothing, whereas (10, 0)
    // leaves it open for the release at (0, -60).
    const std::tuple<Vec2, Vec2, std::string> cases[] = {
        {{30, 40}, {30, 40}, "up 2 "},     {{-40, 30}, {-40, 30}, "left 0 "},
        {{40, -40}, {40, -40}, "down 3 "}, {{50, 0}, {-120, 0}, "right 1 "},
        {{49.9f, 0}, {49.9f, 0}, ""},      {{10, 0}, {0, -60}, "down 3 "},
    };
    for (const auto& [by, release, expected] : cases) {
        EXPECT_EQ(Swipe(by, release), expected) << by.x << " " << by.y;
    }
}

}  // namespace
}  // namespace Testing
