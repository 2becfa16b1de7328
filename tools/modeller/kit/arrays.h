#pragma once

#include "modeller/model/model.h"

/// Copies of one part set out in a pattern. Nodes in the part are numbered by the sum's rule.
namespace Modeller {

/// `count` copies turned evenly about the y axis, the first as given.
Model Radial(const Model& part, int count);

/// `count` copies, each `step` on from the one before, the first as given.
Model Row(const Model& part, int count, Vec3 step);

}  // namespace Modeller
