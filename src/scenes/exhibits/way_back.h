#pragma once

#include <string>

#include "engine/scene/object.h"

namespace Scenes {

/// A teleport target on the floor, marked by a glowing ring and a sign, that carries the visitor
/// to the scene `sceneName`. The sign is read from the object's +z side.
void BuildWayBack(Engine::Object& root, const std::string& sceneName);

}  // namespace Scenes
