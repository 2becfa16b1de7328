#pragma once

#include <optional>

#include "engine/math/geometry.h"

namespace Engine {

/// A sphere carried along a ray; with no radius, the ray itself.
struct Sweep {
    Ray ray;
    float radius = 0;
    float maxDistance = 0;
};

/// Where a sweep first touches a surface.
struct Contact {
    float distance = 0;  ///< Travelled along the ray.
    Vec3 point{0};       ///< On the surface.
    Vec3 normal{0};      ///< Away from the surface, on the side that the sweep came from.
};

/// Sweeps against a convex shape that `closestPoint` describes. Each step goes up to the plane that
/// touches the shape at its closest point, which can never overshoot. A ray that starts inside the
/// shape does not hit it; a sphere that starts touching it hits only if it moves further in.
template <typename ClosestPoint>
std::optional<Contact> SweepConvex(const Sweep& sweep, ClosestPoint closestPoint) {
    constexpr int MostSteps = 32;
    constexpr float Touching = 2e-5f, RoundingPerMetre = 1e-6f, Grazing = 1e-4f;
    const float fromOrigin = glm::length(sweep.ray.origin);
    Contact contact;
    for (int step = 0; step < MostSteps && contact.distance <= sweep.maxDistance; ++step) {
        const float tolerance = Touching + RoundingPerMetre * (fromOrigin + contact.distance);
        const Vec3 center = sweep.ray.PointAt(contact.distance);
        contact.point = closestPoint(center);
        const float separation = glm::distance(center, contact.point);
        if (separation <= tolerance) return step > 0 ? std::optional{contact} : std::nullopt;

        contact.normal = (center - contact.point) / separation;
        const float approach = -glm::dot(contact.normal, sweep.ray.direction);
        if (approach < Grazing) break;
        if (separation - sweep.radius <= tolerance) return contact;
        contact.distance += (separation - sweep.radius) / approach;
    }
    return std::nullopt;
}

}  // namespace Engine
