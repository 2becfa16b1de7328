#include "game/player/enable_controller_ray_interactors.h"

#include "engine/physics/collider.h"
#include "game/player/player_tranforms.h"

namespace Game {

void EnableControllerRayInteractors::Awake() {
    if (meshRenderer) meshRenderer->SetEnabled(false);
}

void EnableControllerRayInteractors::OnTriggerEnter(Engine::Collider& other) {
    if (!other.GetObject().GetComponent<PlayerBodyCenter>()) return;
    if (currentActiveArea && currentActiveArea != this) currentActiveArea->rays.Return();
    currentActiveArea = this;
    rays.Borrow();
}

void EnableControllerRayInteractors::OnTriggerExit(Engine::Collider& other) {
    if (other.GetObject().GetComponent<PlayerBodyCenter>() && currentActiveArea == this) {
        rays.Return();
    }
}

}  // namespace Game
