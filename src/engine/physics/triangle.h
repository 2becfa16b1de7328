#pragma once

#include <array>

#include "engine/physics/sweep.h"

namespace Engine {

Vec3 ClosestPointOnTriangle(const std::array<Vec3, 3>& triangle, Vec3 point);

/// Either side of the triangle stops the sweep.
std::optional<Contact> SweepTriangle(const std::array<Vec3, 3>& triangle, const Sweep& sweep);

}  // namespace Engine
