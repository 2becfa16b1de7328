#include "game/menus/locations_viewer.h"

#include "game/menus/scene_menu_test.h"

namespace Testing {
namespace {

class LocationsViewers : public SceneMenuTest {
protected:
    /// Three in "Outside", one in "Inside".
    SceneMenu& menu = MakeLevel({"Outside", "Inside"}, {{"Outside", "A", {5, 0, 0}},
                                                        {"Outside", "B", {0, 0, 5}},
                                                        {"Outside", "C", {-5, 0, 0}},
                                                        {"Inside", "D", {0, 0, -5}}});
    LocationsViewer& viewer = Viewer(menu);
    LocationsViewerImage& picture = Picture(menu);

    const Engine::Sprite* Sprite(int i) const {
        const auto& outside = menu.Config()->LocationCategoriesMapping().at("Outside");
        return outside[i]->LocationImage().get();
    }
    float ContainerX() const { return picture.container->AnchoredPosition().x; }
    std::vector<float> DotAlphas() const {
        std::vector<float> alphas;
        for (const auto& dot : viewer.locationsViewerPoints->Points()) {
            if (dot && dot->GetObject().ActiveSelf()) alphas.push_back(dot->GetColor().a);
        }
        return alphas;
    }
};

// Next from the last wraps to the first, sliding right to left with the last picture leaving on
// the left; previous from the first wraps to the last, sliding left to right.
TEST_F(LocationsViewers, WrapsRoundAndSlidesTheWayItGoes) {
    Wait(0.15f);
    menu.Open();
    viewer.NextButtonClicked();
    viewer.NextButtonClicked();
    Wait(0.4f);
    EXPECT_EQ(Subtitle(menu), "[C]");
    viewer.NextButtonClicked();
    EXPECT_EQ(Subtitle(menu), "[A]");
    EXPECT_EQ(picture.leftImage->GetSprite().get(), Sprite(2));
    EXPECT_EQ(picture.rightImage->GetSprite().get(), Sprite(0));
    EXPECT_EQ(ContainerX(), 0);
    Wait(0.15f);
    EXPECT_LT(ContainerX(), -180);
    Wait(0.2f);
    EXPECT_EQ(ContainerX(), -360);

    viewer.PrevButtonClicked();
    EXPECT_EQ(Subtitle(menu), "[C]");
    EXPECT_EQ(picture.leftImage->GetSprite().get(), Sprite(2));
    EXPECT_EQ(picture.rightImage->GetSprite().get(), Sprite(0));
    EXPECT_EQ(ContainerX(), -360);
    Wait(0.35f);
    EXPECT_EQ(ContainerX(), 0);
}

TEST_F(LocationsViewers, ASecondStepDuringASlideStartsAgainFromThePictureOfTheFirst) {
    viewer.NextButtonClicked();
    Wait(0.1f);
    viewer.NextButtonClicked();
    EXPECT_EQ(ContainerX(), 0);
    EXPECT_EQ(picture.leftImage->GetSprite().get(), Sprite(1));
    EXPECT_EQ(picture.rightImage->GetSprite().get(), Sprite(2));
}

// One location has no dots and no arrows. Its category after one of three leaves the three dots
// hidden, and the next list of several replaces them.
TEST_F(LocationsViewers, LightsTheCurrentDotAndHidesDotsAndArrowsForOneLocation) {
    viewer.NextButtonClicked();
    EXPECT_THAT(DotAlphas(), ::testing::ElementsAre(40 / 255.0f, 1, 40 / 255.0f));
    EXPECT_TRUE(Shown(viewer.nextButton));

    menu.SelectCategory("Inside");
    EXPECT_EQ(Subtitle(menu), "[D]");
    EXPECT_FALSE(viewer.locationsViewerPoints->GetObject().ActiveSelf());
    EXPECT_FALSE(Shown(viewer.prevButton));
    EXPECT_FALSE(Shown(viewer.nextButton));
    EXPECT_TRUE(Shown(viewer.jumpButton));
    EXPECT_EQ(viewer.locationsViewerPoints->Points().size(), 3u);
    viewer.NextButtonClicked();
    EXPECT_EQ(Subtitle(menu), "[D]");

    menu.SelectCategory("Outside");
    Step();
    EXPECT_THAT(DotAlphas(), ::testing::ElementsAre(1, 40 / 255.0f, 40 / 255.0f));
}

// The menu closes before the player moves, so the teleport is seen after the closing.
TEST_F(LocationsViewers, JumpClosesTheMenuAndThenPutsThePlayerThere) {
    menu.Open();
    viewer.NextButtonClicked();
    struct Order : Engine::Referent {
        std::vector<Vec3> feetAtClosing;
    } order;
    EventManager::Invoked.Subscribe(&order, [&](std::string_view id, const EventData&) {
        if (id == InGameMenu::InGameMenuClosedEvent) {
            order.feetAtClosing.push_back(player.Tranforms().Feet().Position());
        }
    });
    viewer.JumpButtonClicked();
    ASSERT_EQ(order.feetAtClosing.size(), 1u);
    EXPECT_THAT(order.feetAtClosing[0], Near({0, 0, 0}));
    EXPECT_FALSE(menu.Opened());
    EXPECT_THAT(player.Tranforms().Feet().Position(), Near({0, 0, 5}, 0.01f));
}

}  // namespace
}  // namespace Testing
