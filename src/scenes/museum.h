#pragma once

#include "engine/assets/catalogue.h"
#include "scenes/main/main_scene.h"

namespace Scenes {

/// Puts every scene of the museum into the catalogue.
void AddMuseumScenes(Engine::Catalogue& catalogue, const Edition& edition);

}  // namespace Scenes
