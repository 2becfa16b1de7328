#pragma once

#include "cooker/exhibits/exhibit_source.h"
#include "modeller/model/model.h"

namespace Cooker {

/// The model of an exhibit or a room in `folder`: the `.glb` that its file names, or else the
/// modeller's model registered under its label. Throws a Mistake at the exhibit's file when the
/// named file is missing, when there is neither, or when the model has no walkable floor, and
/// std::runtime_error for a file that does not read.
Modeller::Model ExhibitModel(const Path& folder, const ExhibitSource& exhibit);

}  // namespace Cooker
