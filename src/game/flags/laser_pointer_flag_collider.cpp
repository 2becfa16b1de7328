/*
 * Enlarges the laser target on hover and restores it on exit, always working from the scale stored
 * in Awake.
 */
#include "game/flags/laser_pointer_flag_collider.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace Game {

void LaserPointerFlagCollider::OnLaserPointerEnter(LaserPointer& /*laserPointer*/) {
    // Taken from the stored scale, so two enters in a row give 1.4 times the size and not 1.96.
    GetObject().SetLocalScale(inicialScale * HoverScale);
}

void LaserPointerFlagCollider::OnLaserPointerExit(LaserPointer& /*laserPointer*/) {
    GetObject().SetLocalScale(inicialScale);
}

void LaserPointerFlagCollider::UpdateMeshVisibility() {
    if (meshRenderer) meshRenderer->SetEnabled(DrawDebugMesh);
}

void LaserPointerFlagCollider::Awake() {
    inicialScale = GetObject().LocalScale();
    meshRenderer = GetObject().GetComponent<Engine::MeshRenderer>();
    UpdateMeshVisibility();
}

}  // namespace Game
