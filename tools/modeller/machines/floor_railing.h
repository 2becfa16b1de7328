#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// A yellow railing on the floor along a path of corner points: posts, a handrail and a knee
/// rail, 1.05 m high. It keeps visitors off, and belongs to the hall, so the table leaves it off.
Model FloorRailing(const std::vector<Vec3>& path);

}  // namespace Modeller
