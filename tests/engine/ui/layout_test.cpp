/*
 * Checks the places and sizes that anchors and layout groups give to rectangles, on a canvas 400
 * by 300 whose pivot starts in the centre. Tests change a parent, a child or a text and read the
 * result, which must already follow the change; a step is needed only where an object is
 * destroyed.
 */
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "support/canvas_test.h"
#include "support/near.h"

namespace Engine {
namespace {

using Testing::Near;
using Layout = Testing::CanvasTest;

TEST_F(Layout, AnchorsFollowTheParentThroughResizingAndReparenting) {
    RectTransform& panel = RectOf(root.AddChild("Panel")).Stretch({10, 20});
    RectTransform& corner = RectOf(panel.GetObject().AddChild("Corner"));
    // The panel's top right is at (190, 130). Going in by 5, then by half of 40 by 20, gives the
    // centre (165, 115).
    corner.Place(Anchor::TopRight, {-5, -5}, {40, 20});
    EXPECT_EQ(panel.Size(), Vec2(380, 260));
    EXPECT_THAT(corner.WorldCenter(), Near({165, 115, 0}));

    RectOf(root).SetPivot(Anchor::BottomLeft);
    RectOf(root).SetWidth(200);
    EXPECT_THAT(corner.WorldCenter(), Near({165, 265, 0}));

    // Moves only the left edge: 200 - 50 - 10 = 140. The right edge stays, and the corner with it.
    panel.SetOffsetMin({50, 20});
    EXPECT_EQ(panel.Size(), Vec2(140, 260));
    EXPECT_THAT(corner.WorldCenter(), Near({165, 265, 0}));

    // False keeps the offsets rather than the place in the world, so the corner is now measured
    // from the root's (200, 300): 200 - 5 - 20 = 175 and 300 - 5 - 10 = 285.
    corner.GetObject().SetParent(&root, false);
    corner.FollowParent();
    EXPECT_THAT(corner.WorldCenter(), Near({175, 285, 0}));
}

TEST_F(Layout, ARowFitsItsChildrenAsTheyComeAndGo) {
    Object& row = root.AddChild("Row", [](Object& object) {
        auto& group = object.AddComponent<LayoutGroup>();
        group.spacing = 10;
        group.padding = {5, 0};
        group.fitWidth = true;
    });
    Image& first = Add(row, {0, 0}, {20, 20});
    Image& second = Add(row, {0, 0}, {30, 20});
    Image& third = Add(row, {0, 0}, {40, 20});
    // 5 + 20 + 10 + 30 + 10 + 40 + 5 = 120.
    EXPECT_EQ(RectOf(row).Width(), 120);
    EXPECT_THAT(RectOf(third).WorldCenter(), Near({35, 0, 0}));

    second.GetObject().SetActive(false);
    // An inactive child gives up its spacing too: 5 + 20 + 10 + 40 + 5 = 80.
    EXPECT_EQ(RectOf(row).Width(), 80);
    Destroy(first.GetObject());
    Step();
    EXPECT_EQ(RectOf(row).Width(), 50);
    EXPECT_THAT(RectOf(third).WorldCenter(), Near({0, 0, 0}));
}

TEST_F(Layout, AColumnMakesRoomForALabelThatGrows) {
    auto& column = root.AddComponent<LayoutGroup>();
    column.direction = LayoutGroup::Direction::Column;
    column.alignment = Anchor::Top;
    column.stretchAcross = true;
    Label& label = Add<Label>(root, {0, 0}, {10, 10});
    Image& below = Add(root, {0, 0}, {10, 20});
    label.SetFontSize(20);
    label.SetFitHeight(true);

    label.SetText("One line that is far wider than ten");
    // One line of size 20 is 25 high, so below the top at 150 the image's centre is at 150 - 25 -
    // 10 = 115. At width 200 the text wraps to two lines, and 150 - 50 - 10 = 90.
    EXPECT_THAT(RectOf(below).WorldCenter(), Near({0, 115, 0}));
    RectOf(root).SetWidth(200);
    EXPECT_THAT(RectOf(below).WorldCenter(), Near({0, 90, 0}));
}

}  // namespace
}  // namespace Engine
