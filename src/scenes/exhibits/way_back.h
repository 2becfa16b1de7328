#pragma once

#include <string>

#include "engine/scene/object.h"

namespace Scenes {

/// A teleport target on the floor, marked by a glowing ring and a sign, that carries the visitor
/// to the scene `sceneName`. The sign reads from both sides.
void BuildWayBack(Engine::Object& root, const std::string& sceneName);

}  // namespace Scenes
