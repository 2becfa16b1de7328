#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/vector.h"

namespace Engine {

/// A triangle of the level in world space.
struct NavTriangle {
    Vec3 a{0}, b{0}, c{0};
    bool walkable = false;  ///< May be stood on where it faces up; anything else is an obstacle.

    /// The way it faces; not of unit length.
    Vec3 Normal() const { return glm::cross(b - a, c - a); }
};

/// Metres and degrees.
struct NavBakeSettings {
    float cellSize = 0.125f;
    float agentRadius = 0.25f;
    float agentHeight = 1.6f;
    float maxStep = 0.3f;
    float maxSlope = 46;
};

/// Bakes the bytes that `NavMesh` loads. The time taken follows the walkable area, not the size of
/// the site. Floor that lies inside a closed solid is left out.
///
/// Needs no world and may run on several threads at once. Throws `std::runtime_error` when nothing
/// is left to stand on, or when a triangle is not finite.
std::vector<std::uint8_t> BakeNavMesh(std::span<const NavTriangle> triangles,
                                      const NavBakeSettings& settings = {});

}  // namespace Engine
