#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "game/interaction/laser_pointer_interactable.h"

namespace Engine {
class MeshRenderer;
}

namespace Game {

/// A flag's laser target, which swells while the laser is on it. Its mesh is drawn only while
/// `DrawDebugMesh` is set, for finding the targets.
class LaserPointerFlagCollider final : public Engine::Component, public LaserPointerListener {
public:
    /// Applies to targets made later; the developer menus call `UpdateMeshVisibility` on the rest.
    static inline bool DrawDebugMesh = false;

    void OnLaserPointerEnter(LaserPointer& laserPointer) override;
    void OnLaserPointerExit(LaserPointer& laserPointer) override;
    void UpdateMeshVisibility();

private:
    static constexpr float HoverScale = 1.4f;

    void Awake() override;

    Engine::Ref<Engine::MeshRenderer> meshRenderer;
    Engine::Vec3 inicialScale{1};
};

}  // namespace Game
