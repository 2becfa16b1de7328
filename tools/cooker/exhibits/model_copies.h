#pragma once

#include <memory>

#include "cooker/core/kitchen.h"
#include "modeller/model/model.h"
#include "scenes/exhibits/exhibit_plan.h"

namespace Cooker {

/// Gives the plan the addresses of its models and pictures, all in its folder beside plan.json.
void NameModelFiles(Scenes::ExhibitPlan& plan, bool room);

/// Queues the jobs that write the full-size, table and collision copies of `model`, the navigation
/// mesh of the collision copy's floor, and the pictures of the plan: the icon, of the table copy
/// from the exhibit's view (yaw and pitch in degrees), and one of each location. Each file is kept
/// in the cache under the model's content hash and what else it shows, so an unchanged model is
/// neither copied, baked nor pictured again. A room gets no table copy or icon.
void AddModelCopies(Kitchen& kitchen, const Scenes::ExhibitPlan& plan, bool room,
                    Engine::Vec2 iconView, std::shared_ptr<const Modeller::Model> model);

}  // namespace Cooker
