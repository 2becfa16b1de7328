/*
 * Finds the jump target and the camera among the object's children and keeps them; waking looks up
 * both and switches the camera's object off.
 */
#include "game/menus/scene_location.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace Game {

using namespace Engine;

Game::LocationTarget* SceneLocation::LocationTarget() {
    // A search that finds nothing is not remembered, so the next call searches again.
    if (!locationTarget) {
        locationTarget =
            GetObject().GetComponentInChildren<Game::LocationTarget>(Include::Inactive);
    }
    return locationTarget.Get();
}

Camera* SceneLocation::LocationCamera() {
    if (!locationCamera)
        locationCamera = GetObject().GetComponentInChildren<Camera>(Include::Inactive);
    return locationCamera.Get();
}

void SceneLocation::Awake() {
    LocationTarget();
    if (Camera* camera = LocationCamera()) camera->GetObject().SetActive(false);
}

}  // namespace Game
