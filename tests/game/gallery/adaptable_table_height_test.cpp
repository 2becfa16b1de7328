/*
 * Checks that a table top's height is the head's height scaled to the table's range, and that it
 * is set again when the player is replaced.
 */
#include "game/gallery/adaptable_table_height.h"
#include "game/gallery/gallery_test.h"

namespace Testing {
namespace {

using TableHeights = GalleryTest;

// The pairs fit head height / 1.7, held between 0 and 1: 0.85 gives 0.5, and 2.0 stays at 1.
TEST_F(TableHeights, TheTopFollowsTheHeadBetweenItsLimits) {
    defaults = {"", "", ""};
    StartGallery();
    auto& top = Spawn<AdaptableTableHeight>();
    top.GetObject().SetLocalPosition({3, 7, 5});
    Object& head = Player::Instance()->HeadReference();
    for (const auto& [headHeight, tableHeight] :
         {std::pair{0.85f, 0.5f}, {0.0f, 0.0f}, {-0.2f, 0.0f}, {1.7f, 1.0f}, {2.0f, 1.0f}}) {
        head.SetLocalPosition({0, headHeight, 0});
        top.UpdateHeight();
        EXPECT_FLOAT_EQ(top.GetObject().LocalPosition().y, tableHeight) << headHeight;
    }
    EXPECT_EQ(top.GetObject().LocalPosition().x, 3);
    EXPECT_EQ(top.GetObject().LocalPosition().z, 5);
}

TEST_F(TableHeights, ANewPlayerMovesTheTopATenthOfASecondLater) {
    defaults = {"", "", ""};
    StartGallery();
    auto& top = Spawn<AdaptableTableHeight>();
    top.playerHeightMax = 3.2f;
    Step();
    EXPECT_FLOAT_EQ(top.GetObject().LocalPosition().y, 0.5f) << "its first frame";

    // Changing yMax moves nothing by itself; the new player does, and 0.08 s and 0.12 s lie on
    // either side of the 0.1 s delay.
    top.yMax = 2;
    TheApp().CreatePlayer();
    Wait(0.08f);
    EXPECT_FLOAT_EQ(top.GetObject().LocalPosition().y, 0.5f);
    Wait(0.04f);
    EXPECT_FLOAT_EQ(top.GetObject().LocalPosition().y, 1);
}

}  // namespace
}  // namespace Testing
