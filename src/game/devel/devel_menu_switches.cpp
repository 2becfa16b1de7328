/*
 * Flips two settings held by other classes and words them for labels, reading the setting afresh
 * for each text instead of keeping a copy.
 */
#include "game/devel/devel_menu_switches.h"

#include "engine/scene/find.h"
#include "game/core/debug_panel.h"
#include "game/flags/laser_pointer_flag_collider.h"

namespace Game::DevelMenuSwitches {
namespace {

std::string OnOff(bool on) { return on ? "ON" : "OFF"; }

}  // namespace

std::string FpsText() { return "FPS: " + OnOff(DebugPanel::Enabled()); }

std::string FlagCollidersText() {
    return "Flag colliders: " + OnOff(LaserPointerFlagCollider::DrawDebugMesh);
}

void ToggleFps() { DebugPanel::SetEnabled(!DebugPanel::Enabled()); }

void ToggleFlagColliders(Engine::Include which) {
    // Flipped once, before the loop, so that the new value is in place when each collider
    // refreshes its mesh.
    LaserPointerFlagCollider::DrawDebugMesh = !LaserPointerFlagCollider::DrawDebugMesh;
    for (auto* collider : Engine::FindAll<LaserPointerFlagCollider>(which)) {
        collider->UpdateMeshVisibility();
    }
}

}  // namespace Game::DevelMenuSwitches
