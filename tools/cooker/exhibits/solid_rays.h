#pragma once

#include "modeller/model/model.h"
#include "modeller/picture/ray_scene.h"

namespace Cooker {

/// What stops rays at full size: the model without its detail, the parts that stop nothing and
/// what only the table shows.
Modeller::RayScene FullSizeSolids(const Modeller::Model& model);

/// Whether anything lies between `from` and `to`, leaving out the last `spare` metres before `to`
/// (for a point on a surface, which would otherwise hide itself).
bool Blocked(const Modeller::RayScene& solids, Engine::Vec3 from, Engine::Vec3 to, float spare = 0);

}  // namespace Cooker
