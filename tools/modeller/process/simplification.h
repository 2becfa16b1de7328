#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// At most `budget` triangles, taken from each mesh in proportion to its size. Faces that the
/// budget can keep are kept; past what keeps the shape, the coarsest reduction is used.
Model Simplified(Model model, std::size_t budget);

/// One vertex for each position, with the attributes of the first there, so that faces which
/// only touched now share their edges. For shapes that are never drawn.
void Weld(Mesh& mesh);

}  // namespace Modeller
