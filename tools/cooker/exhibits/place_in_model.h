#pragma once

#include "cooker/exhibits/plan_outline.h"
#include "modeller/model/model.h"

namespace Cooker {

/// Completes what the outline left to the model: it checks that every node the exhibit names is
/// in the model, and sets the bounds, the places that name a node, the view toward the middle of
/// locations without a `look`, the view of each location's picture, and the further nodes of each
/// moving part (`NODE_2` ...). Throws a Mistake at the first name that the model lacks.
///
/// The floor's heights, the robot's and the exit's default spots, the labels' places and sizes,
/// the table's copy and the viewer's views come from the walkable floor and the model's copies,
/// and are not made here.
void PlaceInModel(Scenes::ExhibitPlan& plan, const ExhibitSource& exhibit,
                  const Modeller::Model& model);

}  // namespace Cooker
