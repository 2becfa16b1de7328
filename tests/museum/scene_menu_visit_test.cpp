#include "engine/scene/find.h"
#include "game/menus/scene_menu.h"
#include "game/player/player.h"
#include "support/near.h"
#include "support/visit.h"

namespace Testing {
namespace {

constexpr const char* Click = "press right trigger\nwait 0.1\nrelease right trigger\nwait 0.2\n";

Engine::Vec3 Feet() { return Game::Player::Instance()->Tranforms().Feet().Position(); }

// In a plant a face button opens the menu; the ray steps to the second viewpoint and jumps there,
// and the way back in the menu leads to the gallery, where the menu has no way back.
TEST(SceneMenuVisit, OpensInAPlantJumpsToALocationAndLeadsBackToTheGallery) {
    Visit visit{{.scene = "wind_turbine"}};
    visit.Play(
        "until \"SceneLoaded\"\ninput controllers\nwait 0.5\n"
        "press left one\nwait 0.1\nrelease left one\nwait 0.2");
    const auto* menu = Engine::Find<Game::SceneMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->Opened());

    visit.Play(std::string("aim right \"SceneMenu/Content/Menu/Locations/Next\"\nwait 0.2\n") +
               Click + "aim right \"Go there\"\nwait 0.2\n" + Click);
    EXPECT_FALSE(menu->Opened());
    EXPECT_THAT(Feet(), Near({9, 0, -12}, 0.1f));

    visit.Play(std::string("press right two\nwait 0.1\nrelease right two\nwait 0.2\n") +
               "aim right \"SceneMenu/Content/Menu/Exit\"\nwait 0.2\n" + Click +
               "until \"SceneLoaded gallery_room\" 10\nwait 0.2");
    const auto* galleryMenu = Engine::Find<Game::SceneMenu>();
    ASSERT_NE(galleryMenu, nullptr);
    EXPECT_FALSE(galleryMenu->exitControls->ActiveSelf());
}

}  // namespace
}  // namespace Testing
