#pragma once

#include "engine/scene/recipe.h"

namespace Scenes {

/// The hidden developer menu: a panel that opens 0.6 m in front of the visitor, with tabs for its
/// general, levels, rendering and networking pages. It carries the development HTTP server, which
/// stays off until its page starts it, and then listens on `httpPort`.
Engine::Template DevelMenuTemplate(int httpPort);

}  // namespace Scenes
