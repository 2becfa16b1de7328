/*
 * Instantiates the template, checks the result and only then names and counts it.
 */
#include "game/devel/lab_cube_spawner.h"

#include <string>

#include "engine/system/log.h"
#include "game/devel/lab_cube.h"

namespace Game {

LabCube* LabCubeSpawner::SpawnLabCube() {
    if (!labCubePrefab) {
        Engine::Log::Warning("LabCubeSpawner on '{}' has no cube template", GetObject().Path());
        return nullptr;
    }
    Engine::Object& made = Engine::Instantiate(labCubePrefab);
    auto* cube = made.GetComponent<LabCube>();
    if (!cube) {
        Engine::Log::Warning("LabCubeSpawner on '{}': its template '{}' makes no LabCube",
                             GetObject().Path(), labCubePrefab.name);
        // The object already exists by now, so it is removed rather than left behind.
        Engine::Destroy(made);
        return nullptr;
    }
    // The first cube gets 0 and leaves the counter at 1.
    made.SetName("LabCube [" + std::to_string(spawnedCubesCounter++) + "]");
    return cube;
}

void LabCubeSpawner::OnDestroy() {
    // A newer spawner may have taken the slot, which must then stay.
    if (instance == this) instance = nullptr;
}

}  // namespace Game
