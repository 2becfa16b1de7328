#pragma once

#include "modeller/model/model.h"

/// Prisms: a flat outline drawn in x and y, pushed along +z.
namespace Modeller {

/// Extrudes a simple outline (either way round, no holes) from z = 0 to `depth`, its edges
/// bevelled by `bevel` metres; the outline must stay simple when moved in by that much.
Model Extrude(const std::vector<Vec2>& outline, float depth, Material material, float bevel = -1);

/// A box standing on the origin, centred in x and z, its edges bevelled.
Model Box(Vec3 size, Material material, float bevel = -1);

/// A flat bar from `a` to `b`, `width` square, as a lattice's member.
Model Strut(Vec3 a, Vec3 b, float width, Material material);

/// Triangles that cover a simple outline, which runs anticlockwise: three indices each.
std::vector<std::uint32_t> Triangulate(const std::vector<Vec2>& outline);

}  // namespace Modeller
