#pragma once

#include "engine/physics/trigger_listener.h"
#include "engine/render/mesh_renderer.h"
#include "game/player/borrowed_controller_rays.h"

namespace Game {

/// A trigger volume that keeps the controller rays on while the player stands in it.
class EnableControllerRayInteractors final : public Engine::Component,
                                             public Engine::TriggerListener {
public:
    Engine::Ref<Engine::MeshRenderer> meshRenderer;  ///< Optional editing aid, hidden on creation.

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    void Awake() override;
    void OnDisable() override { rays.Return(); }

    /// The area that the player entered last.
    static inline Engine::Ref<EnableControllerRayInteractors> currentActiveArea;
    BorrowedControllerRays rays;
};

}  // namespace Game
