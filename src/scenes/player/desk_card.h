#pragma once

#include "engine/scene/object.h"

namespace Scenes {

/// The card of the desktop simulator's controls, in the top left corner of the window. `object`
/// should last the whole run.
void BuildDeskCard(Engine::Object& object);

}  // namespace Scenes
