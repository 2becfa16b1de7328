#pragma once

#include <optional>

#include "engine/math/vector.h"

namespace Game {

/// The world position of the live player's feet, which distances to the player are measured from;
/// none without a player or without feet.
std::optional<Engine::Vec3> PlayerFeetPosition();

}  // namespace Game
