#include "modeller/kit/pipe.h"

#include "modeller/kit/surface.h"

namespace Modeller {

Model Pipe(const std::vector<Vec3>& given, float radius, Material material, int segments) {
    const int around = std::max(segments, 3);
    Surface surface{material};
    // Points that coincide would give a part of the pipe no direction.
    constexpr float Shortest = 1e-6f;
    std::vector<Vec3> path;
    for (const Vec3 point : given) {
        if (path.empty() || glm::distance(point, path.back()) > Shortest) path.push_back(point);
    }
    if (path.size() < 2) return std::move(surface).Smoothed();
    const std::size_t count = path.size();
    const auto direction = [&](std::size_t i) { return glm::normalize(path[i + 1] - path[i]); };

    // A frame carried along the path without twisting, and a ring in each corner's mitre plane.
    Vec3 first = direction(0);
    Vec3 side = Engine::Normalized(
        glm::cross(first, std::abs(first.y) < 0.9f ? Engine::Axis::Up : Engine::Axis::Right));
    std::vector<std::vector<Vec3>> rings;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3 in = direction(i == 0 ? 0 : i - 1);
        const Vec3 out = direction(i + 1 == count ? i - 1 : i);
        // Where the path turns straight back there is no mitre, and the pipe simply folds.
        const Vec3 bisector = Engine::Normalized(in + out);
        const Vec3 mitre = bisector == Vec3{0} ? in : bisector;
        const Vec3 up = glm::cross(in, side);
        std::vector<Vec3>& ring = rings.emplace_back();
        for (int s = 0; s < around; ++s) {
            const float angle = 2 * Pi * static_cast<float>(s) / static_cast<float>(around);
            const Vec3 offset = radius * (std::cos(angle) * side + std::sin(angle) * up);
            ring.push_back(path[i] + offset - in * (glm::dot(offset, mitre) / glm::dot(in, mitre)));
        }
        side = Engine::Normalized(Engine::FromToRotation(in, out) * side);
    }
    for (std::size_t i = 0; i + 1 < count; ++i) {
        for (int s = 0; s < around; ++s) {
            const auto t = static_cast<std::size_t>((s + 1) % around);
            const auto here = static_cast<std::size_t>(s);
            const Vec3 middle = (rings[i][here] + rings[i + 1][t]) / 2.0f;
            const Vec3 axis = (path[i] + path[i + 1]) / 2.0f;
            surface.Quad(rings[i][here], rings[i][t], rings[i + 1][t], rings[i + 1][here],
                         middle - axis);
        }
    }
    for (const auto& [ring, outward] :
         {std::pair{rings.front(), -direction(0)}, std::pair{rings.back(), direction(count - 2)}}) {
        for (std::size_t s = 1; s + 1 < ring.size(); ++s)
            surface.Triangle(ring[0], ring[s], ring[s + 1], outward);
    }
    return std::move(surface).Smoothed();
}

std::vector<Vec3> Rounded(const std::vector<Vec3>& path, float bendRadius, int steps) {
    if (path.size() < 3) return path;
    std::vector<Vec3> rounded{path.front()};
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        const Vec3 in = path[i] - path[i - 1], out = path[i + 1] - path[i];
        const float turn = Radians(Engine::Angle(in, out));
        // Nearly straight on, or straight back, there is no arc to fit.
        constexpr float Least = 1e-3f;
        if (turn < Least || turn > Pi - Least) {
            rounded.push_back(path[i]);
            continue;
        }
        // The arc meets both straight parts at a tangent, no nearer the corner than half of
        // the shorter one.
        const Vec3 a = glm::normalize(in), b = glm::normalize(out);
        const float room = std::min(glm::length(in), glm::length(out)) / 2;
        const float reach = std::min(bendRadius * std::tan(turn / 2), room);
        const float radius = reach / std::tan(turn / 2);
        const Vec3 inward = glm::normalize(b - a * glm::dot(a, b));
        const Vec3 centre = path[i] - a * reach + inward * radius;
        for (int s = 0; s <= steps; ++s) {
            const float angle = turn * static_cast<float>(s) / static_cast<float>(steps);
            rounded.push_back(centre + radius * (std::sin(angle) * a - std::cos(angle) * inward));
        }
    }
    rounded.push_back(path.back());
    return rounded;
}

}  // namespace Modeller
