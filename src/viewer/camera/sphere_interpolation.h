#pragma once

#include "engine/math/vector.h"

namespace Viewer {

/// A path between two points along a half circle about their midpoint.
class SphereInterpolation {
public:
    /// At `t` (clamped to 0..1) along the half circle of diameter |a − b| from `a` to `b`. When
    /// the two offsets from the midpoint are opposite, as they always are, the circle stands in
    /// the vertical plane through both points where it can, so the path arcs over the top.
    static Engine::Vec3 InterpolateOnSphere(Engine::Vec3 pointA, Engine::Vec3 pointB, float t);

    /// Turns the direction of `from` toward `to` by the part `t` (clamped to 0..1) of the angle
    /// between them, and blends the length linearly.
    static Engine::Vec3 Slerp(Engine::Vec3 from, Engine::Vec3 to, float t);
};

}  // namespace Viewer
