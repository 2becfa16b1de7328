#pragma once

#include <string>

#include "engine/math/geometry.h"
#include "engine/scene/object.h"

namespace Scenes {

/// A small name plate that stands above a loose piece, read from the visitor's place in the ring,
/// which looks along the piece's +z. `bounds` are the piece's, in its own space.
void AddPieceLabel(Engine::Object& graphics, const Engine::Bounds& bounds, const std::string& key);

}  // namespace Scenes
