#include "game/devel/general_devel_menu_view_panel.h"

#include "engine/scene/find.h"
#include "engine/ui/label.h"
#include "game/core/debug_panel.h"
#include "game/flags/laser_pointer_flag_collider.h"

namespace Game {

using namespace Engine;

namespace {

const char* OnOff(bool value) { return value ? "ON" : "OFF"; }

}  // namespace

void GeneralDevelMenuViewPanel::ToggleFps() {
    DebugPanel::SetEnabled(!DebugPanel::Enabled());
    UpdateTexts();
}

void GeneralDevelMenuViewPanel::ToggleFlagColliders() {
    LaserPointerFlagCollider::DrawDebugMesh = !LaserPointerFlagCollider::DrawDebugMesh;
    for (auto* collider : FindAll<LaserPointerFlagCollider>(Include::Inactive)) {
        collider->UpdateMeshVisibility();
    }
    UpdateTexts();
}

void GeneralDevelMenuViewPanel::UpdateTexts() {
    if (fpsText) fpsText->SetText(std::string("FPS: ") + OnOff(DebugPanel::Enabled()));
    if (flagCollidersText) {
        flagCollidersText->SetText(std::string("Flag colliders: ") +
                                   OnOff(LaserPointerFlagCollider::DrawDebugMesh));
    }
}

}  // namespace Game
