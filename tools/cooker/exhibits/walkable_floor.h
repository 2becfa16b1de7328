#pragma once

#include <optional>

#include "modeller/model/model.h"
#include "modeller/picture/ray_scene.h"

namespace Cooker {

/// The upward faces of a model's walkable meshes, which visitors and the robot stand on.
class WalkableFloor {
public:
    explicit WalkableFloor(const Modeller::Model& model);

    /// The height of the highest floor at (x, z); none where there is no floor.
    std::optional<float> Highest(float x, float z) const;
    /// The height of the floor straight above or below `point` that is nearest to it, if it is
    /// within `reach` metres.
    std::optional<float> Near(Engine::Vec3 point, float reach) const;

private:
    /// The floor's heights at (x, z) from `high` down to `low`, highest first.
    std::vector<float> HeightsAt(float x, float z, float high, float low) const;

    Modeller::RayScene scene;
    Engine::Bounds bounds;
};

}  // namespace Cooker
