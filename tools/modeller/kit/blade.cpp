#include "modeller/kit/blade.h"

#include "modeller/kit/surface.h"

namespace Modeller {
namespace {

/// Half the thickness of a symmetric aerofoil at `x` (0 at the leading edge, 1 at the trailing
/// one), per unit of thickness.
float HalfThickness(float x) {
    return 5 * (0.2969f * std::sqrt(x) - 0.126f * x - 0.3516f * x * x + 0.2843f * x * x * x -
                0.1015f * x * x * x * x);
}

}  // namespace

Model Blade(const BladeShape& shape, Material material) {
    constexpr float QuarterChord = 0.25f;
    const int half = std::max(shape.around / 2, 2);
    std::vector<std::vector<Vec3>> sections;
    const int count = std::max(shape.sections, 1);
    for (int s = 0; s <= count; ++s) {
        const float t = static_cast<float>(s) / static_cast<float>(count);
        const float chord = shape.rootChord + (shape.tipChord - shape.rootChord) * t;
        const Quat turn = Engine::Yaw(shape.twist * t);
        std::vector<Vec3>& ring = sections.emplace_back();
        // Upper side from the leading edge to the trailing one and the lower side back, in
        // small steps round the leading edge, where the curve is tightest. The trailing edge
        // keeps a little thickness, as a real one does, and is not a razor.
        for (int k = 0; k < 2 * half + 1; ++k) {
            const int step = k <= half ? k : 2 * half + 1 - k;
            const float x =
                (1 - std::cos(Pi * static_cast<float>(step) / static_cast<float>(half))) / 2;
            const float side = k <= half ? 1.0f : -1.0f;
            const Vec3 point{(x - QuarterChord) * chord, t * shape.length,
                             side * HalfThickness(x) * shape.thickness * chord};
            ring.push_back(turn * point);
        }
    }
    Surface surface{material};
    const std::size_t n = sections.front().size();
    // Every section runs the same way round, so one quad on the root's upper side, which faces
    // +z, tells which way all of them face.
    const auto across = [&](std::size_t s, std::size_t k) {
        const std::size_t j = (k + 1) % n;
        return glm::cross(sections[s][j] - sections[s][k], sections[s + 1][k] - sections[s][k]);
    };
    const float facing = across(0, n / 4).z > 0 ? 1.0f : -1.0f;
    for (std::size_t s = 0; s + 1 < sections.size(); ++s) {
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t j = (k + 1) % n;
            surface.Quad(sections[s][k], sections[s][j], sections[s + 1][j], sections[s + 1][k],
                         facing * across(s, k));
        }
    }
    for (const auto& [ring, outward] :
         {std::pair{sections.front(), Vec3{0, -1, 0}}, std::pair{sections.back(), Vec3{0, 1, 0}}}) {
        Vec3 centre{0};
        for (const Vec3 p : ring) centre += p / static_cast<float>(n);
        for (std::size_t k = 0; k < n; ++k)
            surface.Triangle(centre, ring[k], ring[(k + 1) % n], outward);
    }
    return std::move(surface).Smoothed();
}

}  // namespace Modeller
