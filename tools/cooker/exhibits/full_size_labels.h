#pragma once

#include "cooker/exhibits/exhibit_texts.h"
#include "modeller/model/model.h"
#include "modeller/picture/ray_scene.h"
#include "scenes/exhibits/exhibit_plan.h"

namespace Cooker {

/// Sizes and places the labels of the full-size scene, whose anchors and locations stand already.
/// A label's text is one degree tall from the farthest location that sees its anchor, but no
/// smaller than from twice the nearest's distance; `from` picks the location instead. A label
/// stands above its anchor and out toward those locations, clear of `solids` and, as seen from
/// them, of the labels placed before it; `label` fixes where it stands. The same sources give the
/// same places.
void PlaceFullSizeLabels(Scenes::ExhibitPlan& plan, const ExhibitSource& exhibit,
                         const std::vector<ExhibitTexts>& texts, const Modeller::Model& model,
                         const Modeller::RayScene& solids);

}  // namespace Cooker
