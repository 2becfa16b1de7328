#pragma once

#include "modeller/machines/pv_module.h"

namespace Modeller {

/// A fixed-tilt table of modules: rows of them up a slope of rails and rafters on driven posts,
/// facing the midday sun at a set angle. Metres.
struct FixedPvTableShape {
    int columns = 24;      ///< Modules side by side along x.
    int rows = 2;          ///< Up the slope, each laid with its length up it.
    float tilt = 25;       ///< Degrees from level.
    float lowEdge = 0.8f;  ///< Height of the front edge above the ground.
    int columnsPerPost = 3;
    PvModuleShape module;
};

/// Standing on the origin, the table along +x from x = 0, its face toward -z and up.
Model FixedPvTable(const FixedPvTableShape& shape);

/// How far the table reaches along z, from its front edge.
float FixedPvTableDepth(const FixedPvTableShape& shape);

}  // namespace Modeller
