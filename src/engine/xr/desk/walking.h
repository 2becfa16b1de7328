#pragma once

#include "engine/math/vector.h"
#include "engine/scene/layer.h"

namespace Engine {

/// Where the feet are after a horizontal `stride`, all in the world. The body slides along walls,
/// takes stairs and ramps, and stops at a drop.
Vec3 Walk(Vec3 feet, Vec3 stride, LayerMask solid);

}  // namespace Engine
