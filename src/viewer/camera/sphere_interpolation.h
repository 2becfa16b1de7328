#pragma once

#include "engine/math/vector.h"

namespace Viewer {

/// A path between two points along a half circle about their midpoint.
class SphereInterpolation {
public:
    /// At `t` (clamped to 0..1) along the half circle of diameter |a − b| from `a` to `b`. The two
    /// offsets from the midpoint are opposite, which leaves the circle's plane open: it stands in
    /// the vertical plane through both points where there is one, so the path arcs over the top.
    static Engine::Vec3 InterpolateOnSphere(Engine::Vec3 pointA, Engine::Vec3 pointB, float t);
};

}  // namespace Viewer
