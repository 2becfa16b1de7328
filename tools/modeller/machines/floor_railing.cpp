/*
 * Runs two pipes along raised copies of the floor path and stands posts under them, then marks the
 * whole as Surroundings.
 */
#include "modeller/machines/floor_railing.h"

#include <algorithm>

#include "modeller/kit/lathe.h"
#include "modeller/kit/pipe.h"
#include "modeller/model/palette.h"

namespace Modeller {

Model FloorRailing(const std::vector<Vec3>& path) {
    constexpr float Height = 1.05f, Knee = 0.5f, PostSpacing = 1.5f, Radius = 0.025f;
    constexpr int Sides = 8;
    const auto raised = [&](float by) {
        std::vector<Vec3> rail;
        for (const Vec3& point : path) rail.push_back(point + Vec3{0, by, 0});
        return rail;
    };
    Model railing = Pipe(raised(Height), Radius, SafetyYellow, Sides);
    railing += Pipe(raised(Knee), Radius * 0.8f, SafetyYellow, Sides);
    const Model post =
        Lathe({{0, 0}, {Radius, 0}, {Radius, Height}, {0, Height}}, SafetyYellow, Sides);
    // Each side sets posts from its start but not at its end, which the next side's first post or
    // the final one covers. A 4 m side gets 2 posts, 2 m apart; the division is rounded down, so
    // posts on longer sides are never closer than 1.5 m.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Vec3 from = path[i], to = path[i + 1];
        // No post stands alone in the middle of a short side, where it would hide the exhibit.
        const int posts = std::max(1, static_cast<int>(glm::length(to - from) / PostSpacing));
        for (int k = 0; k < posts; ++k)
            railing +=
                post.At(from + (to - from) * (static_cast<float>(k) / static_cast<float>(posts)));
    }
    // Needs a path with at least one point.
    railing += post.At(path.back());
    return railing.As(Surroundings);
}

}  // namespace Modeller
