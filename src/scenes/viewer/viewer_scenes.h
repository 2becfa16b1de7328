#pragma once

#include "engine/assets/catalogue.h"
#include "scenes/main/main_scene.h"

namespace Scenes {

/// Puts the mouse and touch viewer's scenes into the catalogue in place of the museum's: its own
/// lasting scene "Main", and each exhibit of the gallery under its label. An exhibit's scene reads
/// the exhibit's cooked files when it loads, and a missing or damaged file fails the load.
void AddViewerScenes(Engine::Catalogue& catalogue, const Edition& edition);

}  // namespace Scenes
