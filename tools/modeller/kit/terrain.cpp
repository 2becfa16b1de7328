/*
 * Samples the height function on a grid and walls in the solid between that ground and a flat
 * base. The sides reuse the top's edge points, so the two meet along every step.
 */
#include "modeller/kit/terrain.h"

#include "modeller/kit/surface.h"

namespace Modeller {

Model Terrain(Vec2 size, int cells, const std::function<float(Vec2)>& height, float base,
              Material material) {
    const int n = std::max(cells, 1);
    // Runs afresh for each corner that faces share, so `height` must give the same answer for the
    // same point or the faces part.
    const auto at = [&](int i, int j) {
        // Index 0 lands on -size/2 and n on +size/2: with size.x 10 and n 4, i = 1 gives -2.5.
        const Vec2 flat = size * (Vec2{i, j} / static_cast<float>(n) - 0.5f);
        return Vec3{flat.x, height(flat), flat.y};
    };
    const auto below = [&](Vec3 p) { return Vec3{p.x, base, p.z}; };
    Surface surface{material};
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j)
            surface.Quad(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1), {0, 1, 0});
    }
    // The four sides, in steps that follow the edge of the ground, and the flat bottom.
    for (int k = 0; k < n; ++k) {
        const std::array<std::pair<std::array<Vec3, 2>, Vec3>, 4> edges{{
            {{at(k, 0), at(k + 1, 0)}, {0, 0, -1}},
            {{at(k, n), at(k + 1, n)}, {0, 0, 1}},
            {{at(0, k), at(0, k + 1)}, {-1, 0, 0}},
            {{at(n, k), at(n, k + 1)}, {1, 0, 0}},
        }};
        for (const auto& [edge, outward] : edges)
            surface.Quad(edge[0], edge[1], below(edge[1]), below(edge[0]), outward);
    }
    surface.Quad(below(at(0, 0)), below(at(n, 0)), below(at(n, n)), below(at(0, n)), {0, -1, 0});
    return std::move(surface).Smoothed();
}

}  // namespace Modeller
