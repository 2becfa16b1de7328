#pragma once

#include "cooker/exhibits/exhibit_source.h"
#include "modeller/model/model.h"
#include "modeller/picture/ray_scene.h"
#include "scenes/exhibits/exhibit_plan.h"

namespace Cooker {

/// Plans the mouse and touch viewer's views of a placed exhibit, for a screen of 16:9: the
/// default view frames the exhibit from the direction of its `view` (or from the author's `at`),
/// and each flag's view looks at its anchor from outside the exhibit, where nothing solid stands
/// between; the labels of the flags on the left half of the default view go left, the others right.
/// Indoors the camera stays within the hall; everywhere it stays above the exhibit's foot. The
/// orbits' limits keep it there. What the author's `viewer:` gives wins.
void LayOutViewer(Scenes::ExhibitPlan& plan, const ExhibitSource& exhibit,
                  const Modeller::Model& model, const Modeller::RayScene& solids);

}  // namespace Cooker
