#pragma once

#include "engine/scene/recipe.h"

namespace Scenes {

/// The robot guide: its body, face screen, voice, and the agent that walks it on the scene's
/// navigation mesh. Its origin stands on the floor and it looks along +z.
Engine::Template RobotTemplate();

/// What the robot answers to the laser and the Stop pose with: a box round its body, meant to hang
/// from the robot's body centre.
Engine::Template RobotInteractionTemplate();

}  // namespace Scenes
