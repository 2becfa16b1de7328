#pragma once

#include "modeller/model/model.h"

/// Cylinders and tubes with a chosen number of sides, for parts that are many or far from the
/// eye, where the lathe's full roundness would spend triangles that nobody sees.
namespace Modeller {

/// A bevelled cylinder standing on the origin, as Cylinder but with `sides` faces round it.
Model Drum(float radius, float height, Material material, int sides);

/// A bevelled tube standing on the origin, as Tube but with `sides` faces round it.
Model Sleeve(float outer, float inner, float height, Material material, int sides);

}  // namespace Modeller
