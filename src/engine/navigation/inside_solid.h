#pragma once

#include <span>

#include "engine/navigation/nav_mesh_baker.h"

namespace Engine {

/// Whether `point` is shut inside a solid: going up and going each of four ways sideways, one
/// leaves more surfaces than one enters. Asking five ways keeps a lone sheet overhead, such as an
/// upper floor, from passing for a solid. `column` holds at least the triangles above the point.
bool IsInsideSolid(Vec3 point, std::span<const NavTriangle> column,
                   std::span<const NavTriangle> level);

}  // namespace Engine
