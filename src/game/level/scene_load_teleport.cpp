/*
 * Passes the scene name of a selected teleport target to the `SceneLoader`, if one exists.
 */
#include "game/level/scene_load_teleport.h"

#include "game/core/scene_loader.h"

namespace Game {

void SceneLoadTeleport::OnTeleportSelected() {
    SceneLoader* loader = SceneLoader::Instance();
    if (loader && !sceneName.empty()) loader->LoadScene(sceneName);
}

}  // namespace Game
