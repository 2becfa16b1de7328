#include "game/player/player.h"
#include "support/visit.h"

namespace Testing {
namespace {

bool RaysOn() {
    const Game::Player& player = *Game::Player::Instance();
    return player.LeftHand().ControllerRayInteractorEnabled() &&
           player.RightHand().ControllerRayInteractorEnabled();
}

// Away from it the rays stay off, so that the trigger lights the laser instead.
TEST(AboutPosterVisit, TheControllerRaysAreOnOnlyNearThePoster) {
    Visit visit;
    visit.Play("until \"SceneLoaded\"\ninput controllers\nwait 0.1");
    EXPECT_FALSE(RaysOn());
    visit.Play("head -4.4 1.65 -2.2 180 0\nwait 0.1");
    EXPECT_TRUE(RaysOn());
    visit.Play("head 0 1.65 0 0 0\nwait 0.1");
    EXPECT_FALSE(RaysOn());
}

}  // namespace
}  // namespace Testing
