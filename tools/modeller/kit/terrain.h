#pragma once

#include <functional>

#include "modeller/model/model.h"

/// Ground: hills, banks and river beds.
namespace Modeller {

/// Ground over x and z within `size`, centred on the origin, in `cells` a side, at the height
/// that `height` gives for each (x, z); a solid down to `base`, so that a cut shows its layers.
Model Terrain(Vec2 size, int cells, const std::function<float(Vec2)>& height, float base,
              Material material);

}  // namespace Modeller
