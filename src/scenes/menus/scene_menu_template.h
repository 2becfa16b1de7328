#pragma once

#include "engine/scene/recipe.h"

namespace Scenes {

/// A level's scene menu: a panel that opens 0.6 m in front of the visitor, with a column of
/// location categories, a carousel of the chosen category's locations, the way back to the
/// gallery and the video tutorial, which covers the rest while it plays. Rays, fingers and the
/// mouse at the desk work its buttons.
Engine::Template SceneMenuTemplate();

}  // namespace Scenes
