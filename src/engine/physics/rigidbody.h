#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Makes the colliders on and below its object one moving body, which triggers notice. Every body
/// is kinematic: it goes where its object is put, and knows no gravity, mass or damping.
class Rigidbody final : public Component {};

}  // namespace Engine
