#pragma once

#include <string>

#include "engine/scene/recipe.h"

namespace Scenes {

/// The robot's lesson on the scene menu and the flags, in the locale's words, with the panel for
/// its pictures.
Engine::Template RobotSceneTutorialTemplate(const std::string& locale);

}  // namespace Scenes
