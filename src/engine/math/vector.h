#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// Space is left-handed and in metres: +x right, +y up, +z forward.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

inline constexpr float Pi = std::numbers::pi_v<float>;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace Axis

constexpr float Radians(float degrees) { return degrees * (Pi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / Pi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Blends from `from` to `to`, with `t` limited to 0..1.
template <typename T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// The unit vector, or zero for a vector of length 1e-5 or less.
inline Vec3 Normalized(Vec3 vector) {
    constexpr float ShortestDirection = 1e-5f;
    const float length = glm::length(vector);
    return length > ShortestDirection ? vector / length : Vec3{0};
}

/// The vector with its height dropped.
constexpr Vec3 Horizontal(Vec3 vector) { return {vector.x, 0, vector.z}; }

/// Degrees between two vectors, 0..180; 0 when they are too short to tell.
inline float Angle(Vec3 a, Vec3 b) {
    constexpr float SmallestProduct = 1e-15f;
    const float product = glm::dot(a, a) * glm::dot(b, b);
    if (product < SmallestProduct) return 0;
    return Degrees(std::acos(std::clamp(glm::dot(a, b) / std::sqrt(product), -1.0f, 1.0f)));
}

}  // namespace Engine
