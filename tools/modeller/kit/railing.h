#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// A safety railing along a line of floor points: posts, a handrail and a knee rail, 1.05 m high.
Model Railing(const std::vector<Vec3>& line, Material material);

}  // namespace Modeller
