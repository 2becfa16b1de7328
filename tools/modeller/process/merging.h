#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// The node whose motion a mesh on `node` follows: the nearest moving one at or above it, or the
/// root (empty).
std::string Carrier(const Model& model, const std::string& node);

/// One mesh for each shading class of each carrier, the root's surroundings apart on the
/// surroundings node (added when missing). A merged mesh keeps the roles that all its parts had.
Model MergedByShading(const Model& model);

}  // namespace Modeller
