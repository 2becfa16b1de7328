/*
 * Compares the distance from the player's feet to each registered manager every frame, and shows
 * or hides flags only where the visibility has to change. IsClosestFlags3DManager answers the same
 * question for a manager that may not have joined yet.
 */
#include "game/flags/flags3d_managers_distance_switcher.h"

#include <limits>
#include <optional>

#include "game/core/app.h"
#include "game/flags/flags3d_manager.h"
#include "game/player/player_feet.h"

namespace Game {

using namespace Engine;

namespace {

struct Closest {
    Flags3DManager* manager = nullptr;
    // Infinity lets the first manager at a finite distance win; with none registered the pointer
    // stays null.
    float distance = std::numeric_limits<float>::infinity();
};

float DistanceTo(const Flags3DManager& manager, Vec3 feet) {
    return glm::distance(manager.GetObject().Position(), feet);
}

/// The earliest of equally near managers wins.
Closest FindClosest(Vec3 feet) {
    Closest closest;
    for (const Ref<Flags3DManager>& manager : Flags3DManager::Instances()) {
        if (!manager) continue;
        const float distance = DistanceTo(*manager, feet);
        if (distance < closest.distance) closest = {manager.Get(), distance};
    }
    return closest;
}

}  // namespace

bool FLags3DManagersDistanceSwitcher::IsClosestFlags3DManager(const Flags3DManager& current) const {
    const std::optional<Vec3> feet = PlayerFeetPosition();
    if (!feet) return false;
    const Closest closest = FindClosest(*feet);
    // The last test serves a manager not yet listed: at 2 m against a closest of 3 m it is true,
    // at exactly 3 m false.
    return !closest.manager || closest.manager == &current ||
           DistanceTo(current, *feet) < closest.distance;
}

void FLags3DManagersDistanceSwitcher::Update() {
    const std::optional<Vec3> feet = PlayerFeetPosition();
    // Without a player or application, every manager keeps its present visibility.
    if (!App::Instance() || !feet) return;
    const Flags3DManager* closest = FindClosest(*feet).manager;
    for (const Ref<Flags3DManager>& manager : Flags3DManager::Instances()) {
        if (!manager) continue;
        if (manager == closest) {
            // The check keeps the show animation from being restarted on every frame.
            if (!manager->FlagsVisible()) manager->ShowFlags(true);
        } else if (manager->FlagsVisible()) {
            manager->HideFlags(true);
        }
    }
}

}  // namespace Game
