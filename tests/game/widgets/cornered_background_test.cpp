/*
 * Checks that a border width lays the seven pieces of a background edge to edge, that corners are
 * rounded one at a time, and that absent pieces are tolerated. The fixture makes the pieces with a
 * panel's anchors and pivots and hands them to the component; SetBorder then sizes and places
 * them, and Box reduces each to numbers that can be compared. The canvas is 400 by 300 around its
 * origin, so its edges lie at 200 and 150 either way.
 */
#include "game/widgets/cornered_background.h"

#include "support/canvas_test.h"

namespace Testing {
namespace {

using namespace Engine;
using Game::CorneredBackground;

/// A background as a panel has it: corners anchored at the panel's corners, columns between them
/// and the middle stretched over the whole height.
class CorneredBackgrounds : public CanvasTest {
protected:
    CorneredBackgrounds() {
        // Equal anchors pin a piece to one point of the panel; differing ones stretch it along
        // that axis.
        const auto piece = [&](Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot) {
            Object& object = root.AddChild("Piece");
            RectTransform& rect = RectOf(object);
            rect.SetAnchorMin(anchorMin);
            rect.SetAnchorMax(anchorMax);
            rect.SetPivot(pivot);
            return Ref<Image>(object.AddComponent<Image>());
        };
        background.topLeft = piece(Anchor::TopLeft, Anchor::TopLeft, Anchor::TopLeft);
        // Only the top left corner has its pivot at the panel's own corner; the other three need
        // an offset. With a border of 20, this one's pivot, its bottom right, must sit at (200,
        // 130) for the box to start at (180, 130).
        background.topRight = piece(Anchor::TopRight, Anchor::TopRight, Anchor::BottomRight);
        background.bottomLeft = piece(Anchor::BottomLeft, Anchor::BottomLeft, Anchor::BottomRight);
        background.bottomRight = piece(Anchor::BottomRight, Anchor::BottomRight, Anchor::TopLeft);
        background.left = piece(Anchor::BottomLeft, Anchor::TopLeft, Anchor::BottomLeft);
        background.right = piece(Anchor::BottomRight, Anchor::TopRight, Anchor::BottomRight);
        background.middle = piece(Anchor::BottomLeft, Anchor::TopRight, Anchor::Center);
        // Between stretched anchors the size delta is added to the panel's size, so zero makes the
        // middle fill it exactly.
        RectOf(*background.middle).SetSizeDelta({0, 0});
        background.rounderCornerSprite = Sprite::QuarterDisc();
    }

    /// In the canvas's space, as (x, y, width, height).
    static Vec4 Box(const Ref<Image>& piece) {
        // The rectangle is measured from the pivot, and the local position is that of the pivot;
        // their sum is the lower left corner.
        const Rect rect = RectOf(*piece).GetRect();
        const Vec2 at = Vec2{piece->GetObject().LocalPosition()} + rect.min;
        return {at, rect.Size()};
    }

    CorneredBackground& background = root.AddComponent<CorneredBackground>();
};

TEST_F(CorneredBackgrounds, TheBorderLaysThePiecesEdgeToEdge) {
    background.SetBorder(20);
    EXPECT_EQ(background.Border(), 20);
    // With a border of 20 the columns lose a corner at each end, 300 - 2 * 20 = 260 high, while
    // the middle loses only width, 400 - 2 * 20 = 360, and keeps the full 300.
    const std::pair<const Ref<Image>*, Vec4> expected[] = {
        {&background.left, {-200, -130, 20, 260}},
        {&background.right, {180, -130, 20, 260}},
        {&background.middle, {-180, -150, 360, 300}},
        {&background.topLeft, {-200, 130, 20, 20}},
        {&background.topRight, {180, 130, 20, 20}},
        {&background.bottomLeft, {-200, -150, 20, 20}},
        {&background.bottomRight, {180, -150, 20, 20}},
    };
    for (const auto& [piece, box] : expected) {
        EXPECT_EQ(Box(*piece), box) << (*piece)->GetObject().SiblingIndex();
    }
}

TEST_F(CorneredBackgrounds, CornersAreRoundOneByOneAndTheColourIsEveryPieces) {
    background.SetTopLeft(true);
    background.SetBottomRight(true);
    // Rounding can be taken back, and doing so must leave the top left corner round.
    background.SetBottomRight(false);
    EXPECT_TRUE(background.TopLeft());
    EXPECT_EQ(background.topLeft->GetSprite(), background.rounderCornerSprite);
    EXPECT_FALSE(background.TopRight());
    EXPECT_FALSE(background.BottomRight());

    background.SetColor(Colors::Cyan);
    EXPECT_EQ(background.Color(), Colors::Cyan);
    EXPECT_EQ(background.bottomLeft->GetColor(), Colors::Cyan);
}

TEST_F(CorneredBackgrounds, MissingPiecesAreLeftOut) {
    background.middle = {};
    background.topRight = {};
    background.SetBorder(8);
    background.SetColor(Colors::Red);
    background.SetTopRight(true);
    // A corner without an image cannot become round, so the setting does not stick.
    EXPECT_FALSE(background.TopRight());
    // Without a middle piece the colour reads as white, not as the red just set.
    EXPECT_EQ(background.Color(), Colors::White);
    // The z of a box is its width: the pieces that are there still follow the border.
    EXPECT_EQ(Box(background.left).z, 8);
}

}  // namespace
}  // namespace Testing
