#include "modeller/kit/pressure_shell.h"

#include <cmath>

#include "modeller/kit/lathe.h"

namespace Modeller {

namespace {

constexpr int ArcSteps = 12;

/// Points of a quarter ellipse about `centre`, from `from` to `to` degrees (0 is outward),
/// leaving out a first point that the profile already ends with.
void AddArc(std::vector<Vec2>& profile, Vec2 centre, Vec2 axes, float from, float to) {
    for (int i = 0; i <= ArcSteps; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(ArcSteps);
        const float t = Radians(from + (to - from) * share);
        // On the axis exactly, so that the poles close without slivers.
        const bool pole = std::abs(std::abs(from + (to - from) * share) - 90) < 1e-3f;
        const Vec2 point = centre + Vec2{pole ? 0 : axes.x * std::cos(t), axes.y * std::sin(t)};
        if (profile.empty() || profile.back() != point) profile.push_back(point);
    }
}

}  // namespace

Model PressureShell(float radius, float wall, float height, float headDepth, Material material,
                    int segments) {
    if (wall >= headDepth || wall >= radius || height <= 2 * headDepth) return {};
    const float lower = headDepth, upper = height - headDepth;
    const Vec2 outer{radius, headDepth}, inner{radius - wall, headDepth - wall};
    // Out and up the outside, then back down the inside, so that the solid lies on the left.
    std::vector<Vec2> profile;
    AddArc(profile, {0, lower}, outer, -90, 0);
    AddArc(profile, {0, upper}, outer, 0, 90);
    AddArc(profile, {0, upper}, inner, 90, 0);
    AddArc(profile, {0, lower}, inner, 0, -90);
    return Lathe(profile, material, segments);
}

float PressureShellFloor(float radius, float wall, float headDepth, float distance) {
    const float inside = radius - wall;
    const float t = std::min(distance / inside, 1.0f);
    return headDepth - (headDepth - wall) * std::sqrt(1 - t * t);
}

}  // namespace Modeller
