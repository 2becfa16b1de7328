#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace Engine {

/// A place that draws teleports to itself: an arc that ends in the upright cylinder standing on
/// its object lands on the object, whether or not the floor there can be walked on.
class TeleportTarget final : public Component {
public:
    float radius = 0.6f;
    float height = 2;
    Event<> whenSelect;  ///< The user has just been carried here.
};

}  // namespace Engine
