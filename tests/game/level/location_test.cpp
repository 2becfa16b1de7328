#include "game/events/event_manager.h"
#include "game/level/location_target.h"
#include "game/level/player_teleport_detector.h"
#include "game/player/rig_test.h"

namespace Testing {
namespace {

using Locations = RigTest;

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
    EXPECT_EQ(LocationTarget::GetLevelStartLocation("Cellar"), &last);
    EXPECT_EQ(LocationTarget::GetLevelStartLocation("Roof"), &named);
    memory.remembered = &first;
    EXPECT_EQ(LocationTarget::GetLevelStartLocation("Roof"), &first);
}

TEST_F(Locations, OnlyAJumpAfterArmingCountsAsATeleport) {
    int teleports = 0;
    auto& detector = Spawn<PlayerTeleportDetector>();
    EventManager::Invoked.Subscribe(&detector, [&](const auto& id, const auto&) {
        teleports += id == PlayerTeleportDetector::PlayerTeleportedEvent;
    });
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
