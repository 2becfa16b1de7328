#pragma once

#include "engine/interaction/teleport_target.h"
#include "engine/math/geometry.h"
#include "engine/scene/layer.h"

namespace Engine {

struct TeleportLanding {
    Vec3 point{0};
    bool allowed = false;  ///< It is on the navigation mesh or on a target.
    Ref<TeleportTarget> target;
};

/// Where a teleport along `aim` comes down. It flies straight at first, so that one lands exactly
/// where one points, and then falls, so that a level or raised hand still reaches the ground.
TeleportLanding FindLanding(const Ray& aim, LayerMask obstacles);

}  // namespace Engine
