#pragma once

#include "modeller/model/model.h"

/// Frameworks of straight members: towers, booms, crane girders.
namespace Modeller {

struct LatticeShape {
    float height = 10;
    float bottomWidth = 2;  ///< Square, centred on the y axis.
    float topWidth = 1;
    int bays = 5;          ///< Stacked panels, each crossed by braces on all four sides.
    float member = 0.08f;  ///< The width of a leg; braces and girts are thinner.
};

/// A tapering square lattice standing on the origin, as one solid of overlapping members.
Model Lattice(const LatticeShape& shape, Material material);

/// Members between pairs of points, as one solid.
Model Members(const std::vector<std::pair<Vec3, Vec3>>& ends, float width, Material material);

}  // namespace Modeller
