/*
 * Checks how a level's starting spot is chosen, how a spot places the player, and which moves
 * count as a teleport. The tests move the tracked head through `user` and step frames so that the
 * rig follows before it is read. Teleports are counted by listening to the event manager.
 */
#include "game/events/event_manager.h"
#include "game/level/location_target.h"
#include "game/level/player_teleport_detector.h"
#include "game/player/rig_test.h"

namespace Testing {
namespace {

using Locations = RigTest;

// While the field is null the search goes on to the name and then to the flags.
struct Memory final : StartLocationMemory {
    LocationTarget* GetStartupLocationTarget() override { return remembered; }
    LocationTarget* remembered = nullptr;
};

TEST_F(Locations, TheStartIsTheRememberedThenTheNamedThenTheLastFlagged) {
    auto& memory = Spawn<Memory>();
    auto& named = CreateObject("Roof").AddComponent<LocationTarget>();
    EXPECT_EQ(LocationTarget::GetLevelStartLocation(""), nullptr);

    auto& first = Spawn<LocationTarget>();
    auto& last = Spawn<LocationTarget>();
    first.levelStartLocation = last.levelStartLocation = true;
    // No object is called Cellar, so the flags decide, and of two flagged spots the later one
    // wins.
    EXPECT_EQ(LocationTarget::GetLevelStartLocation("Cellar"), &last);
    EXPECT_EQ(LocationTarget::GetLevelStartLocation("Roof"), &named);
    memory.remembered = &first;
    EXPECT_EQ(LocationTarget::GetLevelStartLocation("Roof"), &first);
}

// The player faces the way the spot itself is turned, not its parent; a spot that does not turn
// the player leaves the facing alone. The editing aids are hidden, the arrow following the switch.
TEST_F(Locations, PlacesThePlayerFacingTheSpotsOwnYaw) {
    LocationTarget* target = nullptr;
    CreateObject("Turned", [&](Object& root) {
        root.SetLocalRotation(Euler(0, 90, 0));
        Object& spot = root.AddChild("Spot");
        spot.SetLocalPosition({0, 0, 2});
        spot.SetLocalRotation(Euler(0, 30, 0));
        target = &spot.AddComponent<LocationTarget>();
        target->mainMesh = spot.AddChild("Ring");
        target->pointerMesh = spot.AddChild("Arrow");
    });
    EXPECT_FALSE(target->mainMesh->ActiveSelf());
    EXPECT_FALSE(target->pointerMesh->ActiveSelf());
    target->SetRotatePlayer(true);
    EXPECT_TRUE(target->pointerMesh->ActiveSelf());

    // The root's 90 degrees carry the local (0, 0, 2) to the world's (2, 0, 0). The head is off
    // centre and already turned, so the rig must make up for both to bring the head itself over
    // the spot. The yaw wanted is the local 30, not the world's 120.
    user.head = {{0.3f, 1.7f, 0.2f}, Euler(0, 200, 0)};
    Step();
    target->TeleportPlayer();
    Step();
    const Object& head = player.HeadReference();
    EXPECT_THAT(head.Position(), Near({2, head.Position().y, 0}));
    EXPECT_NEAR(EulerAngles(head.Rotation()).y, 30, 1e-3f);

    target->SetRotatePlayer(false);
    EXPECT_FALSE(target->pointerMesh->ActiveSelf());
    user.head.rotation = Euler(0, 250, 0);
    StandAt({5, 0, 5});
    const float facing = EulerAngles(head.Rotation()).y;
    target->SetPlayerPosition();
    Step();
    EXPECT_THAT(head.Position(), Near({2, head.Position().y, 0}));
    EXPECT_NEAR(EulerAngles(head.Rotation()).y, facing, 1e-3f);
}

TEST_F(Locations, OnlyAJumpAfterArmingCountsAsATeleport) {
    int teleports = 0;
    auto& detector = Spawn<PlayerTeleportDetector>();
    EventManager::Invoked.Subscribe(&detector, [&](const auto& id, const auto&) {
        teleports += id == PlayerTeleportDetector::PlayerTeleportedEvent;
    });
    // The jump that follows, 0.2 s in, must not count yet. The walk after it covers 2.8 m in steps
    // of about 2 cm, so small moves must not add up to a teleport.
    Wait(0.2f);
    StandAt({10, 0, 0});
    for (int frame = 0; frame < 144; ++frame) {
        user.head.position.z += 1.4f / 72;
        Step();
    }
    EXPECT_EQ(teleports, 0);

    StandAt({13, 0, 0});
    Wait(1);
    EXPECT_EQ(teleports, 1);
}

}  // namespace
}  // namespace Testing
