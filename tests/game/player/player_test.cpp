/*
 * Places a scripted user in the rig and checks where the head, feet and body centre end up, and
 * which controller rays the trigger areas around the user switch on or off.
 */
#include "game/player/enable_controller_ray_interactors.h"
#include "game/player/rig_test.h"

namespace Testing {
namespace {

using PlayerRig = RigTest;

TEST_F(PlayerRig, PlacementPutsTheHeadOnTheSpotWhereverTheUserStands) {
    user.head = {{0.1f, 1.5f, 0.4f}, Euler(30, 20, 0)};
    player.RigReference().SetRotation(Yaw(350));
    Step();
    player.SetPlayerPosition({3, 2, 1}, false, 0);
    // The user's offset of 0.1 and 0.4 from the tracking origin is taken out, and the eye height
    // is added: 2 + 1.5 = 3.5.
    EXPECT_THAT(player.HeadReference().Position(), Near({3, 3.5f, 1}));
    EXPECT_NEAR(EulerAngles(player.RigReference().Rotation()).y, 350, 0.01);

    player.SetPlayerPosition({-5, 1, 7}, true, 0);
    Step();
    // With the flag set the head itself must face yaw 0. It is turned by 20 degrees within the
    // rig, so the rig turns to 360 - 20 = 340; without the flag it kept its 350.
    EXPECT_NEAR(EulerAngles(player.RigReference().Rotation()).y, 340, 0.01);
    EXPECT_THAT(player.Tranforms().Feet().Position(), Near({-5, 1, 7}));
    EXPECT_THAT(player.Tranforms().Feet().Forward(), Near(Axis::Forward));
    EXPECT_THAT(player.Tranforms().BodyCenter().Position(), Near({-5, 1.75f, 7}));
}

TEST_F(PlayerRig, AreasSwitchOffOnlyTheRaysThatTheySwitchedOn) {
    const auto area = [&](float x) -> Object& {
        auto& volume = Spawn<BoxCollider>();
        volume.isTrigger = true;
        volume.center = {x, 0, 0};
        volume.size = Vec3{4};
        return volume.GetObject().AddComponent<EnableControllerRayInteractors>().GetObject();
    };
    area(5);
    Object& second = area(8);
    player.LeftHand().SetControllerRayInteractorEnabled(true);
    // The areas span 3 to 7 and 6 to 10, so 6.5 lies in both and 12 in neither. The left ray stays
    // on at 12 because it was on before any area was entered.
    for (const auto& [x, rays] :
         {std::pair{4.f, "LR"}, {6.5f, "LR"}, {9.f, "LR"}, {12.f, "L"}, {9.f, "LR"}}) {
        StandAt({x, 0, 0});
        EXPECT_EQ(Rays(), rays) << x;
    }
    second.SetActive(false);
    // Switching off the area the user stands in counts as leaving it.
    EXPECT_EQ(Rays(), "L");
}

}  // namespace
}  // namespace Testing
