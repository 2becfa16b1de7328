#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// A block of plain wall, `size` standing on `base` (the middle of its bottom), built of panels no
/// more than half a metre across, so that the shade baked on it follows the sills, corners and
/// fittings nearby and does not streak across one long face.
Model WallBlock(Vec3 size, Vec3 base, Material material);

}  // namespace Modeller
