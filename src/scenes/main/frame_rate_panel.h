#pragma once

#include "engine/scene/object.h"

namespace Scenes {

/// On `object`: the steadied follower of the player's head, with the spectator camera that the
/// window shows while it mirrors a headset, and the frame-rate panel floating in its view.
void BuildSmoothCamera(Engine::Object& object);

}  // namespace Scenes
