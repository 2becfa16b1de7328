#pragma once

#include "engine/scene/object.h"

namespace Scenes {

/// The way from the gallery to the workshop: a teleport target marked like a way back, with its
/// sign, at the hall's node `workshop_door`. A hall without the node gets none, with a warning.
void AddWorkshopDoor(Engine::Object& root, Engine::Object& hall);

}  // namespace Scenes
