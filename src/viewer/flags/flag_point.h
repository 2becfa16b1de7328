#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/gizmos.h"
#include "viewer/camera/camera_target.h"
#include "viewer/flags/flag_direction.h"

namespace Viewer {

/// A point of the scene that the viewer labels with a flag on the screen: its position is the
/// point, and the scene's data gives the flag's texts under `flagId`.
class FlagPoint final : public Engine::Component, public Engine::GizmoSource {
public:
    std::string flagId;
    std::string label;  ///< The author's; the scene's data has the shown one.
    std::string text;   ///< The same.
    FlagDirection direction = FlagDirection::TopRight;
    float length = 1;                        ///< The flag's full height, in flag units.
    Engine::Ref<CameraTarget> cameraTarget;  ///< The view to fly to; none stays put.
    /// Colliders that never hide this flag, such as the part that it stands on.
    std::vector<Engine::Ref<Engine::Collider>> excludeColliders;

    const std::string& FlagId() const { return flagId; }
    void SetFlagId(std::string value) { flagId = std::move(value); }
    const std::string& Label() const { return label; }
    void SetLabel(std::string value) { label = std::move(value); }
    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    FlagDirection Direction() const { return direction; }
    void SetDirection(FlagDirection value) { direction = value; }
    float Length() const { return length; }
    void SetLength(float value) { length = value; }
    CameraTarget* GetCameraTarget() const { return cameraTarget.Get(); }
    void SetCameraTarget(CameraTarget* value) { cameraTarget = value; }
    const std::vector<Engine::Ref<Engine::Collider>>& ExcludeColliders() const {
        return excludeColliders;
    }

    void OnDrawGizmos(Engine::Gizmos& gizmos) override;
};

}  // namespace Viewer
