/*
 * Walks the path once, setting posts and gathering the raised points for the two rails; a closed
 * railing must repeat its first point at the end, as nothing here joins last to first.
 */
#include "modeller/machines/railing.h"

#include "modeller/kit/lathe.h"
#include "modeller/kit/pipe.h"

namespace Modeller {

Model Railing(const std::vector<Vec3>& path, const RailingShape& shape) {
    constexpr float PostRadius = 0.025f, RailRadius = 0.025f, KneeRailRadius = 0.02f;
    constexpr int PostSides = 6, RailSides = 8;
    Model railing;
    std::vector<Vec3> top, knee;
    for (std::size_t i = 0; i < path.size(); ++i) {
        top.push_back(path[i] + Vec3{0, shape.height, 0});
        knee.push_back(path[i] + Vec3{0, shape.height / 2, 0});
        // A post at each corner, and between corners no farther apart than the spacing.
        const Vec3 from = i > 0 ? path[i - 1] : path[i];
        // Zero for the first point, which so gets its corner post alone.
        const float span = glm::length(path[i] - from);
        // Rounded down, then the span is split into one part more, which keeps gaps below the
        // spacing: 4 m at 1.6 gives 2 posts between, 1.33 m apart.
        const int between = static_cast<int>(span / shape.postSpacing);
        for (int k = 1; k <= between; ++k) {
            const Vec3 at = glm::mix(from, path[i], static_cast<float>(k) / (between + 1.0f));
            railing += Cylinder(PostRadius, shape.height, shape.material, 0, PostSides).At(at);
        }
        railing += Cylinder(PostRadius, shape.height, shape.material, 0, PostSides).At(path[i]);
    }
    railing += Pipe(top, RailRadius, shape.material, RailSides);
    railing += Pipe(knee, KneeRailRadius, shape.material, RailSides);
    return railing.As(Detail);
}

}  // namespace Modeller
