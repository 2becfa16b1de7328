/*
 * Makes round solids by turning a profile about the y axis, one quad for each profile edge at each
 * step. Cylinder, Tube and HollowDrum only write out profiles for Lathe to turn.
 */
#include "modeller/kit/lathe.h"

#include "modeller/kit/surface.h"

namespace Modeller {

float DefaultBevel(float smallestSize) {
    constexpr float Share = 0.08f, Largest = 0.05f;
    // A part 0.1 across gets 0.008; from 0.625 up the cap of 0.05 holds.
    return std::min(smallestSize * Share, Largest);
}

Model Lathe(const std::vector<Vec2>& profile, Material material, int segments) {
    const int around = std::max(segments, 3);
    Surface surface{material};
    const auto at = [&](Vec2 point, int step) {
        // The remainder brings the last step back to angle 0 exactly, so the seam's corners match
        // the first ones; the sine of a rounded full turn would miss them slightly.
        const float angle = 2 * Pi * static_cast<float>(step % around) / static_cast<float>(around);
        return Vec3{point.x * std::sin(angle), point.y, point.x * std::cos(angle)};
    };
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vec2 a = profile[i], b = profile[i + 1];
        for (int step = 0; step < around; ++step) {
            // The outward normal of the profile's edge, turned to this step.
            const float middle =
                2 * Pi * (static_cast<float>(step) + 0.5f) / static_cast<float>(around);
            // An edge straight up from (1, 0) to (1, 2) gives (2, 0), away from the axis.
            const Vec2 out{b.y - a.y, a.x - b.x};
            const Vec3 outward{out.x * std::sin(middle), out.y, out.x * std::cos(middle)};
            // A profile point on the axis puts two of the quad's corners in one place, and Surface
            // drops the triangle that collapses.
            surface.Quad(at(a, step), at(a, step + 1), at(b, step + 1), at(b, step), outward);
        }
    }
    return std::move(surface).Smoothed();
}

Model Cylinder(float radius, float height, Material material, float bevel, int segments) {
    const float b = bevel < 0 ? DefaultBevel(std::min(radius * 2, height)) : bevel;
    return Lathe({{0, 0},
                  {radius - b, 0},
                  {radius, b},
                  {radius, height - b},
                  {radius - b, height},
                  {0, height}},
                 material, segments);
}

Model Tube(float outer, float inner, float height, Material material, float bevel, int segments) {
    const float b = bevel < 0 ? DefaultBevel(std::min(outer - inner, height)) : bevel;
    // The profile ends on its first point, which closes the ring; without that the bevel at the
    // bottom of the bore would stay open.
    return Lathe({{inner + b, 0},
                  {outer - b, 0},
                  {outer, b},
                  {outer, height - b},
                  {outer - b, height},
                  {inner + b, height},
                  {inner, height - b},
                  {inner, b},
                  {inner + b, 0}},
                 material, segments);
}

Model HollowDrum(float radius, float height, float wall, float bore, float bevel, Material material,
                 int segments) {
    const float r = radius, h = height, t = wall, b = bevel;
    return Lathe({{bore, 0},
                  {r - b, 0},
                  {r, b},
                  {r, h - b},
                  {r - b, h},
                  {bore, h},
                  {bore, h - t},
                  {r - t, h - t},
                  {r - t, t},
                  {bore, t},
                  {bore, 0}},
                 material, segments);
}

}  // namespace Modeller
