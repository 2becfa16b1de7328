#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// Splits edges at their middles, the longest first, until no edge is longer than `longestEdge`
/// metres or another round would take the model past `budget` triangles. Both faces beside an edge
/// split it, so no crack opens; corners at a crease keep their own normals.
void Subdivide(Model& model, float longestEdge, std::size_t budget);

}  // namespace Modeller
