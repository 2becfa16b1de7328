/*
 * Plays one visitor's actions in a small test hall, once with controllers and once with bare
 * hands, and then switches between the two in the middle of an action. The fixture loads the hall
 * from the gallery. A Device holds the script text for each action, so that a single test body
 * serves both kinds of input. Results are read from the hall's Tally, the trace and the positions
 * of objects.
 */
#include "engine/interaction/grabbable.h"
#include "game/core/scene_loader.h"
#include "game/interaction/laser_beam.h"
#include "game/interaction/laser_pointer.h"
#include "game/player/player.h"
#include "support/near.h"
#include "support/visit.h"
#include "test_hall.h"

namespace Testing {
namespace {

using namespace Engine;

/// The real program, once it has gone from the gallery into the test hall.
class PlayerVisit : public ::testing::Test {
protected:
    PlayerVisit() {
        visit.Play(R"(until "SceneLoaded")");
        // The hall must be added before the scene loader is asked for it by name.
        AddTestHall();
        Game::SceneLoader::Instance()->LoadScene("test_hall");
        // The teleport detector arms itself half a second into the level.
        visit.Play("until \"SceneLoaded test_hall\"\nwait 0.6");
    }

    // The counts run on through a test and are not reset, so later expectations include earlier
    // events.
    static const Tally& Heard() { return *Find<Tally>(); }
    static Vec3 CubePosition() { return Find<Grabbable>()->GetObject().Position(); }
    static bool AnyBeamShown() {
        bool shown = false;
        ForEach<Game::LaserPointer>([&](const Game::LaserPointer& laser) {
            shown = shown || laser.Active() || laser.laserBeam->Active();
        });
        return shown;
    }

    Visit visit;
};

// The scripts carry no final newline, so a test that joins them to further lines must add it.
struct Device {
    const char* name;
    const char* choose;
    const char* pointOn;
    const char* pointOff;
    const char* take;
    const char* letGo;
    const char* openMenu;
    const char* clickButton;
    const char* closeMenu;
    const char* teleport;

    // GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw
    // bytes.
    friend void PrintTo(const Device& device, std::ostream* out) { *out << device.name; }
};

// The same press of start both opens and closes the menu, so the two entries are equal.
const Device Controllers{
    "controllers",
    "input controllers",
    "press right trigger",
    "release right trigger",
    "press right grip",
    "release right grip",
    "press left start\nrelease left start",
    "aim right \"Press Me\"\npress right trigger\nrelease right trigger",
    "press left start\nrelease left start",
    "stick right 0 1\nwait 0.2\nstick right 0 0",
};

const Device Hands{
    "hands",
    "input hands",
    "pose right Point\nwait 0.2",
    "pose right open\nwait 0.2",
    "pose right pinch\nwait 0.2",
    "pose right open\nwait 0.2",
    "pose right ThumbsUp\nwait 0.2",
    // The pointing finger must not light the laser while the menu is open.
    "pose right Point\nwait 0.2\nreach right \"Press Me\"",
    "pose right ThumbsDown\nwait 0.2",
    "pose right Paper\nwait 0.3\npose right Rock\nwait 0.3\npose right open",
};

class EachDevice : public PlayerVisit, public ::testing::WithParamInterface<Device> {};

TEST_P(EachDevice, PointsCarriesClicksTheMenuAndTeleports) {
    const Device& device = GetParam();
    visit.Play(device.choose);

    visit.Play(std::string("aim right \"Lamp\"\n") + device.pointOn);
    EXPECT_EQ(Heard().enters, 1);
    // The ray leaves the lamp while the laser is still on, so the exit comes from aiming away and
    // not from switching off.
    visit.Play("aim right 3 1.5 4\nwait 0.1");
    EXPECT_EQ(Heard().exits, 1);
    visit.Play(device.pointOff);
    EXPECT_FALSE(AnyBeamShown());

    const Vec3 there{0.1f, 1.3f, 0.5f};
    visit.Play(std::string("reach right \"Cube\"\n") + device.take + "\nreach right 0.1 1.3 0.5\n" +
               device.letGo + "\nreach right 0.4 1.1 0.2");
    // The hand has moved on since letting go, so a cube still attached to it would be found away
    // from the place of release.
    EXPECT_THAT(CubePosition(), Near(there, 0.03f));

    visit.Play(device.openMenu);
    EXPECT_EQ(visit.Count("InGameMenuOpenedEvent"), 1);
    visit.Play(device.clickButton);
    visit.Play(device.closeMenu);
    EXPECT_EQ(Heard().clicks, 1);
    EXPECT_EQ(visit.Count("InGameMenuClosedEvent"), 1);
    // Still the one enter from the lamp: working the menu must not have made the laser enter
    // anything again.
    EXPECT_EQ(Heard().enters, 1);
    const Game::Player& player = *Game::Player::Instance();
    EXPECT_FALSE(player.RightHand().ControllerRayInteractorEnabled());

    visit.Play(std::string("aim right 1 0 3\n") + device.teleport + "\nwait 0.3");
    EXPECT_EQ(visit.Count("PlayerTeleportedEvent"), 1);
    EXPECT_THAT(player.Tranforms().Feet().Position(), Near({1, 0, 3}, 0.05f));
    EXPECT_THAT(player.Tranforms().Feet().Forward(), Near(Axis::Forward));
}

INSTANTIATE_TEST_SUITE_P(PlayerVisit, EachDevice, ::testing::Values(Controllers, Hands),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerVisit, ADeviceLostInMidUseLeavesNoLaserAndNoGrab) {
    // The trigger is still held when the controllers give way to hands, so the exit has to come
    // from the switch itself.
    visit.Play("aim right \"Lamp\"\npress right trigger\nwait 0.1\ninput hands\nwait 0.1");
    EXPECT_EQ(Heard().exits, 1);
    EXPECT_FALSE(AnyBeamShown());

    // The trigger is released first, so no press is left over when the controllers return. The aim
    // stays on the lamp, and pointing at it brings the second enter, while the switch back brings
    // the second exit.
    visit.Play("release right trigger\npose right Point\nwait 0.2\ninput controllers\nwait 0.2");
    EXPECT_EQ(Heard().enters, 2);
    EXPECT_EQ(Heard().exits, 2);
    EXPECT_FALSE(AnyBeamShown());

    const Vec3 before = CubePosition();
    visit.Play(
        "reach right \"Cube\"\npress right grip\ninput hands\nwait 0.1\nreach right 0 1.5 1");
    EXPECT_FALSE(Find<Grabbable>()->Held());
    // The hand moved after the switch, so an unchanged position shows that the cube did not follow
    // it.
    EXPECT_THAT(CubePosition(), Near(before));
}

}  // namespace
}  // namespace Testing
