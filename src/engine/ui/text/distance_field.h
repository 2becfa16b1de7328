#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/math/geometry.h"

namespace Engine {

/// A shape stored as each pixel's distance to its edge, which draws sharp at any size.
/// The edge is at half brightness, inside is brighter; rows run from the bottom.
struct DistanceField {
    /// Pixels from the edge at which the values saturate, and the margin around the shape.
    static constexpr int Spread = 8;

    struct Segment {
        Vec2 from, to;
    };
    /// The distance from a point to a shape's edge, negative inside.
    using Shape = std::function<float(Vec2)>;

    /// From closed contours in pixels, filled by the non-zero rule. Empty without segments.
    static DistanceField FromOutline(std::span<const Segment> outline);
    /// From a shape in pixels that lies in the square from (0, 0) to (size, size).
    static DistanceField FromShape(const Shape& shape, int size);

    int width = 0, height = 0;
    Vec2 origin{0};  ///< Where the bottom left corner lies among the shape's own pixels.
    std::vector<uint8_t> pixels;
};

inline float SquaredDistance(Vec2 point, const DistanceField::Segment& segment) {
    constexpr float ShortestSquared = 1e-12f;
    const Vec2 along = segment.to - segment.from, offset = point - segment.from;
    const float t = glm::dot(offset, along) / std::max(glm::dot(along, along), ShortestSquared);
    const Vec2 gap = offset - along * Clamp01(t);
    return glm::dot(gap, gap);
}

}  // namespace Engine
