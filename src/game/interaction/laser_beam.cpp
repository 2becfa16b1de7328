/*
 * Lays the line's points evenly between two ends, with either a fixed count or one that follows
 * the length. `RenderBeam` sets the count only in the second case, so `Init` must have run before
 * a beam with a fixed count is drawn.
 */
#include "game/interaction/laser_beam.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float Width = 0.01f;
constexpr int FewestPoints = 2;

}  // namespace

void LaserBeam::Init() {
    SetActive(false);
    lineRenderer->SetWidth(Width);
    SetPointCount(useDynamicBarSegments ? FewestPoints : constantBeamSegmentsCount);
    lineRenderer->gradient = {Colors::White, Colors::White.WithAlpha(0)};
}

void LaserBeam::RenderBeam(Vec3 start, Vec3 end) {
    const float length = glm::distance(start, end);
    if (useDynamicBarSegments) {
        // At 10 a metre, 2.34 m gives 24 points; 0.05 m gives 1, which is raised to 2.
        const float count = std::ceil(length * static_cast<float>(beamSegmentsPerMeter));
        SetPointCount(std::max(FewestPoints, static_cast<int>(count)));
    }
    std::vector<Vec3>& points = lineRenderer->points;
    // There is one gap fewer than there are points, so the last point falls on `end`. The minimum
    // of two points keeps the divisor above zero.
    const Vec3 step = Normalized(end - start) * (length / static_cast<float>(points.size() - 1));
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i] = start + step * static_cast<float>(i);
    }
}

void LaserBeam::SetUseDynamicBarSegments(bool value) {
    useDynamicBarSegments = value;
    // Without this the line would keep the count of the last dynamic beam.
    if (!value) SetPointCount(constantBeamSegmentsCount);
}

void LaserBeam::SetConstantBaemSegmentsCount(int value) {
    constantBeamSegmentsCount = std::max(FewestPoints, value);
    if (!useDynamicBarSegments) SetPointCount(constantBeamSegmentsCount);
}

void LaserBeam::SetPointCount(int count) {
    lineRenderer->points.resize(static_cast<std::size_t>(count));
}

}  // namespace Game
