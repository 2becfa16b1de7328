#pragma once

#include "cooker/exhibits/exhibit_texts.h"
#include "modeller/model/model.h"
#include "modeller/picture/ray_scene.h"
#include "scenes/exhibits/exhibit_plan.h"

namespace Cooker {

/// Plans the mouse and touch viewer's views of a placed exhibit, for a screen of 16:9: the
/// default view frames the exhibit from the direction of its `view` (or from the author's `at`),
/// and each flag's view looks at its anchor from outside the exhibit, where nothing solid stands
/// between; their labels are laid out on the default view's screen so that none covers another.
/// Indoors the camera stays within the hall; everywhere it stays above the exhibit's foot. The
/// orbits' limits keep it there. What the author's `viewer:` gives wins.
void LayOutViewer(Scenes::ExhibitPlan& plan, const ExhibitSource& exhibit,
                  const std::vector<ExhibitTexts>& texts, const Modeller::Model& model,
                  const Modeller::RayScene& solids);

}  // namespace Cooker
