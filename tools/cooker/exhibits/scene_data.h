#pragma once

#include "cooker/exhibits/exhibit_texts.h"
#include "cooker/exhibits/museum_index.h"

namespace Cooker {

enum class ExhibitScene {
    FullSize,  ///< `LABEL`, which the mouse and touch viewer shares.
    Table,     ///< `LABEL_small`.
};

/// The scene's name, which is also its data's name.
std::string SceneName(const ExhibitSource& exhibit, ExhibitScene scene);

/// The scene's data in one locale, as JSON: each flag's id, label and text and the scene it leads
/// to, and for the full-size scene the viewer's camera tour. The table's flags end with the one
/// into the full-size scene.
std::string SceneData(const ExhibitSource& exhibit, const ExhibitTexts& texts, ExhibitScene scene,
                      const MuseumIndex& museum);

/// The id of the viewer's camera tour among a scene's animations.
inline constexpr const char* TourAnimationId = "tour";

}  // namespace Cooker
