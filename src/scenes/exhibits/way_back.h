#pragma once

#include <string>

#include "engine/scene/object.h"

namespace Scenes {

/// A teleport target on the floor, marked by a glowing ring and a sign with the text `signKey`,
/// that carries the visitor to the scene `sceneName`. The sign reads from both sides.
void BuildWayBack(Engine::Object& root, const std::string& sceneName,
                  const std::string& signKey = "Exit.Gallery");

}  // namespace Scenes
