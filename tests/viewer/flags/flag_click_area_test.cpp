/*
 * Checks which presses on a click area end as a click on its receiver. Hand-made pointer events go
 * straight to the area's press and hover handlers, and a counting component stands in as the
 * receiver. A press survives small travel, but long travel or its own pointer's exit cancels it
 * for good.
 */
#include "viewer/flags/flag_click_area.h"

#include "support/world_test.h"
#include "viewer/screen_utils.h"

namespace Viewer {
namespace {

/// Counts the clicks handed to it.
class Clicks final : public Engine::Component, public FlagClickReceiver {
public:
    void OnClick() override { ++count; }
    int count = 0;
};

class FlagClickAreaTest : public Testing::WorldTest {
protected:
    // 100 pixels an inch: 0.04 inch is 4 pixels.
    FlagClickAreaTest() { ScreenUtils::ForcedDpi = 100; }
    // The forced density is static and outlives the test, so it is put back here for the tests
    // that follow.
    ~FlagClickAreaTest() override { ScreenUtils::ForcedDpi = 0; }

    Engine::PressHandler& Press() { return area; }
    Engine::HoverHandler& Hover() { return area; }

    static Engine::PointerEvent At(Engine::Vec2 position, int pointer = -1) {
        return {.pointerId = pointer, .position = position};
    }

    Clicks& clicks = Spawn<Clicks>();
    // Needs `clicks` declared above it: members are initialised in order, and the lambda reads its
    // object.
    FlagClickArea& area = [this]() -> FlagClickArea& {
        auto& made = Spawn<FlagClickArea>();
        made.clickReceiver = clicks.GetObject();
        return made;
    }();
};

TEST_F(FlagClickAreaTest, APressThatTravelsMoreThanATwentiethOfAnInchDoesNotClick) {
    struct Case {
        float travel;  ///< Pixels, at 100 an inch.
        int clicks;
    };
    // A press that travels 5.9 pixels still clicks and one of 6 does not, so the cut-off lies
    // between them.
    for (const Case& pressed : {Case{0, 1}, Case{4, 1}, Case{5.9f, 1}, Case{6, 0}, Case{40, 0}}) {
        clicks.count = 0;
        Press().OnPointerDown(At({100, 100}));
        Hover().OnPointerMove(At({100 + pressed.travel, 100}));
        // Coming back does not undo a cancelled press.
        Hover().OnPointerMove(At({100, 100}));
        Press().OnPointerUp(At({100, 100}));
        EXPECT_EQ(clicks.count, pressed.clicks) << pressed.travel << " pixels";
    }
}

TEST_F(FlagClickAreaTest, LeavingTheAreaOrAnotherPointerCancelsNothingButItsOwnPress) {
    Press().OnPointerDown(At({100, 100}));
    Hover().OnPointerExit(At({100, 100}));
    Press().OnPointerUp(At({100, 100}));
    EXPECT_EQ(clicks.count, 0);

    Press().OnPointerDown(At({100, 100}, 0));
    Hover().OnPointerExit(At({100, 100}, 1));
    Hover().OnPointerMove(At({300, 100}, 1));
    Press().OnPointerUp(At({100, 100}, 1));
    EXPECT_EQ(clicks.count, 0) << "another finger's release";
    Press().OnPointerUp(At({100, 100}, 0));
    EXPECT_EQ(clicks.count, 1);
    // The first release ended the press, so a second one finds nothing to click.
    Press().OnPointerUp(At({100, 100}, 0));
    EXPECT_EQ(clicks.count, 1) << "one release, one click";
}

}  // namespace
}  // namespace Viewer
