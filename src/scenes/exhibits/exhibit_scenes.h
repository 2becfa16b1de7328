#pragma once

#include "engine/assets/catalogue.h"
#include "scenes/gallery/gallery_plan.h"

namespace Scenes {

/// Puts two scenes of each exhibit of the gallery into the catalogue: LABEL, the plant at full
/// size, and LABEL_small, its copy for a table. Both read the exhibit's cooked files when loaded,
/// and a missing or damaged file fails the load. A plant's clips are those of `locale`.
void AddExhibitScenes(Engine::Catalogue& catalogue, const GalleryPlan& gallery,
                      const std::string& gallerySceneName, const std::string& locale);

}  // namespace Scenes
