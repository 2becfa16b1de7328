#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// Darkens each vertex colour by how much of the open sky around it the model hides within
/// `reach` metres, nearer things more. Glowing surfaces take no darkening, and neither they nor
/// glass hide anything.
void BakeOcclusion(Model& model, float reach);

}  // namespace Modeller
