/*
 * Lets GoogleTest print a vector's numbers when a match fails, and compares vectors by
 * straight-line distance, so the tolerance is a radius and not a limit per axis.
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/math/vector.h"

namespace glm {

// Declared in glm because GoogleTest finds it through the argument's namespace.
inline void PrintTo(const vec3& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace glm

namespace Testing {

MATCHER_P2(Within, tolerance, expected, "") { return glm::distance(arg, expected) <= tolerance; }

/// `EXPECT_THAT(position, Near({1, 2, 3}))`
inline auto Near(Engine::Vec3 expected, float tolerance = 1e-4f) {
    return Within(tolerance, expected);
}

}  // namespace Testing
