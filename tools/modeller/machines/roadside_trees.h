#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// Trees for the land round an outdoor exhibit, drawn with few faces since there are many.
/// Each stands on the origin, `height` metres tall.
Model ConiferTree(float height);
Model BroadleafTree(float height);

}  // namespace Modeller
