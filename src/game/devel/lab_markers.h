#pragma once

#include "engine/scene/component.h"

// Markers without behaviour of their own, which the lab's objects carry so that developers can
// find them by type.

namespace Game {

/// Marks the lab level.
class LabLevel final : public Engine::Component {};

/// Stands on the lab's ray target.
class RayTest final : public Engine::Component {};

/// Stands on the lab's plain mesh object.
class mesh final : public Engine::Component {};

}  // namespace Game
