#pragma once

#include "engine/ui/sprite.h"

namespace Scenes {

/// An arrow into a doorway: the flag leads into a scene.
Engine::SpritePtr EnterGlyph();
/// Two opposed arrows: the flag changes the model on its table.
Engine::SpritePtr SwapGlyph();

}  // namespace Scenes
