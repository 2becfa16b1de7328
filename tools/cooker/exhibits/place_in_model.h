#pragma once

#include "cooker/exhibits/plan_outline.h"
#include "modeller/model/model.h"

namespace Cooker {

/// Metres above the floor of a visitor's eyes, and of the camera of a location's picture.
inline constexpr float EyeHeight = 1.6f;

/// Completes what the outline left to the model: it checks that every node the exhibit names is
/// in the model, and sets the bounds, the places that name a node, the view toward the middle of
/// locations without a `look`, the view of each location's picture, and the further nodes of each
/// moving part (`NODE_2` ...). Throws a Mistake at the first name that the model lacks.
///
/// The floor's heights and the robot's and the exit's default spots (floor_spots.h), the labels'
/// places and sizes (full_size_labels.h), the table (table_layout.h) and the viewer's views are
/// not made here.
void PlaceInModel(Scenes::ExhibitPlan& plan, const ExhibitSource& exhibit,
                  const Modeller::Model& model);

/// Where a point that PlaceInModel has checked lies in the model.
Engine::Vec3 PointIn(const Modeller::Model& model, const PointSource& point);

}  // namespace Cooker
