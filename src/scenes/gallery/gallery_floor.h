#pragma once

#include "engine/scene/object.h"

namespace Scenes {

/// The gallery's walkable floor, centred on `root`'s origin where the visit begins: solid to walk
/// and teleport on, with a navigation mesh, a start facing +z and a teleport detector.
void BuildGalleryFloor(Engine::Object& root);

}  // namespace Scenes
