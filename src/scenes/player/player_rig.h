#pragma once

#include "engine/scene/recipe.h"

namespace Scenes {

/// The user's head, hands, rays, lasers and teleports.
Engine::Template PlayerTemplate();

/// A bare eye that stands where the head was while there is no player.
void BuildPlaceholderRig(Engine::Object& rig);

}  // namespace Scenes
