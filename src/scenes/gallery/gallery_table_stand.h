#pragma once

#include <memory>
#include <vector>

#include "engine/render/model.h"
#include "engine/ui/sprite.h"
#include "game/gallery/table_menu.h"
#include "scenes/gallery/gallery_plan.h"

namespace Scenes {

/// What every table of the gallery is built from.
struct TableLooks {
    std::shared_ptr<const Engine::Model>
        base;                                  ///< On the floor; its origin under the top's middle.
    std::shared_ptr<const Engine::Model> top;  ///< Its origin in the middle of the top surface.
};

/// A gallery table on the floor at `table`'s origin, its visitor on the -z side: a base, a top
/// that follows the visitor's height and carries the model, its title and its menu of models,
/// one button for each of `icons`, in the plan's order. Gives the menu.
Game::TableMenu& BuildGalleryTable(Engine::Object& table, const GalleryTablePlan& plan,
                                   const TableLooks& looks,
                                   const std::vector<Engine::SpritePtr>& icons);

}  // namespace Scenes
