/*
 * Picks the view a scene opens with and draws each target in the editor as a cube, joined by a
 * line to the place its camera looks from.
 */
#include "viewer/camera/camera_target.h"

#include "engine/scene/find.h"

namespace Viewer {

namespace {
constexpr float MarkerEdge = 0.2f;
}

CameraTarget* CameraTarget::FindSceneDefaultCameraTarget() {
    const std::vector<CameraTarget*> targets = Engine::FindAll<CameraTarget>();
    for (CameraTarget* target : targets) {
        if (target->SceneDefault()) return target;
    }
    // Reached when no target is marked; the empty check must precede front().
    return targets.empty() ? nullptr : targets.front();
}

void CameraTarget::OnDrawGizmos(Engine::Gizmos& gizmos) {
    gizmos.color = Engine::Colors::Magenta;
    const Engine::Vec3 position = GetObject().Position();
    gizmos.DrawCube(position, Engine::Vec3{MarkerEdge});
    if (const Engine::Object* from = CameraPosition()) gizmos.DrawLine(position, from->Position());
}

}  // namespace Viewer
