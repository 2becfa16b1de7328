#pragma once

#include <limits>
#include <optional>

#include "engine/math/matrix.h"

namespace Engine {

struct Ray {
    Vec3 origin{0};
    Vec3 direction = Axis::Forward;  ///< Unit length.

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vec3 point{0};
    Vec3 normal = Axis::Up;  ///< Unit length.

    float SignedDistance(Vec3 to) const { return glm::dot(to - point, normal); }

    /// How far along the ray it meets the plane; none if it runs along it or away from it.
    std::optional<float> Raycast(const Ray& ray) const {
        constexpr float Parallel = 1e-6f;
        const float approach = glm::dot(ray.direction, normal);
        if (std::abs(approach) < Parallel) return std::nullopt;
        const float distance = -SignedDistance(ray.origin) / approach;
        return distance >= 0 ? std::optional{distance} : std::nullopt;
    }
};

/// An axis-aligned box, empty until it includes something.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool Empty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }
    bool Contains(Vec3 point) const { return !Empty() && glm::clamp(point, min, max) == point; }

    void Include(Vec3 point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The box around this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const {
        if (Empty()) return {};
        const Vec3 half = Size() / 2.0f;
        const Vec3 center = MultiplyPoint(matrix, Center());
        const Vec3 reach = glm::abs(Vec3{matrix[0]}) * half.x + glm::abs(Vec3{matrix[1]}) * half.y +
                           glm::abs(Vec3{matrix[2]}) * half.z;
        return {center - reach, center + reach};
    }
};

/// An axis-aligned rectangle; `min` is its bottom left corner.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace Engine
