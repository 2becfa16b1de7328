/*
 * Sweeps two pipes along raised copies of the floor line, then stands posts along each stretch of
 * it.
 */
#include "modeller/kit/railing.h"

#include <algorithm>
#include <cmath>

#include "modeller/kit/lathe.h"
#include "modeller/kit/pipe.h"

namespace Modeller {

Model Railing(const std::vector<Vec3>& line, Material material) {
    constexpr float Height = 1.05f, Spacing = 1.5f, Post = 0.025f;
    Model railing;
    std::vector<Vec3> top, knee;
    for (const Vec3 p : line) {
        top.push_back(p + Vec3{0, Height, 0});
        knee.push_back(p + Vec3{0, Height / 2, 0});
    }
    railing += Pipe(top, Post, material, 8) + Pipe(knee, 0.8f * Post, material, 8);
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const Vec3 from = line[i], to = line[i + 1];
        // Rounding up keeps gaps to 1.5 m or less: a 4 m stretch gets 3 gaps of 1.33 m. At least 1
        // keeps the division below from being by zero where two points coincide.
        const int posts =
            std::max(1, static_cast<int>(std::ceil(glm::length(to - from) / Spacing)));
        for (int k = 0; k <= posts; ++k) {
            if (k == posts && i + 2 < line.size()) continue;  // the next stretch's first
            const Vec3 at =
                from + (to - from) * (static_cast<float>(k) / static_cast<float>(posts));
            railing += Cylinder(Post, Height, material, -1, 6).At(at);
        }
    }
    return railing;
}

}  // namespace Modeller
