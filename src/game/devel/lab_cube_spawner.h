#pragma once

#include "engine/scene/object.h"

namespace Game {

class LabCube;

/// Makes lab cubes from a template and numbers them from 0 in the order made.
class LabCubeSpawner final : public Engine::Component {
public:
    Engine::Template labCubePrefab;  ///< Makes an object that carries a `LabCube`.
    int spawnedCubesCounter = 0;

    /// The spawner made last, while it lives.
    static LabCubeSpawner* Instance() { return instance.Get(); }

    /// A new cube, named "LabCube [N]", at the top of the active scene. Null, with a warning, when
    /// the template makes no `LabCube`; the counter then stays.
    LabCube* SpawnLabCube();

private:
    void Awake() override { instance = this; }
    void OnDestroy() override;

    static inline Engine::Ref<LabCubeSpawner> instance;
};

}  // namespace Game
