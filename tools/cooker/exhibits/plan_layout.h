#pragma once

#include "cooker/exhibits/exhibit_texts.h"
#include "cooker/exhibits/museum_index.h"
#include "modeller/model/model.h"
#include "scenes/exhibits/exhibit_plan.h"

namespace Cooker {

/// Completes a plan that PlaceInModel has placed, from the model's walkable floor and solids:
/// the locations' heights and the robot's and the exit's spots, then for an exhibit the full-size
/// labels, the table and the viewer's views. Throws a Mistake at the first fault, with its file and
/// line.
void LayOutPlan(Scenes::ExhibitPlan& plan, const ExhibitSource& exhibit,
                const std::vector<ExhibitTexts>& texts, const MuseumIndex& museum,
                const Modeller::Model& model);

}  // namespace Cooker
