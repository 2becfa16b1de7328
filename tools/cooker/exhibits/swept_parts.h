#pragma once

#include "modeller/model/model.h"
#include "scenes/exhibits/exhibit_plan.h"

namespace Cooker {

/// The model with each moving part (and what it carries) also at poses spread over its motion, so
/// that the space it sweeps through counts as taken: a label there would be crossed by a blade.
Modeller::Model WithSweptParts(const Modeller::Model& model,
                               const std::vector<Scenes::MotionPlan>& motions);

}  // namespace Cooker
