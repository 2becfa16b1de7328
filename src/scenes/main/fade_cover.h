#pragma once

#include "engine/scene/object.h"

namespace Scenes {

/// The fade panel on `object`: black over the whole of every view, clear and hidden at first.
void BuildFadePanel(Engine::Object& object);

}  // namespace Scenes
