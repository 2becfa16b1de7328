#include "cooker/exhibits/walkable_floor.h"

#include <algorithm>
#include <cmath>

namespace Cooker {
namespace {

std::vector<Modeller::Mesh> WalkableMeshes(const Modeller::Model& model) {
    std::vector<Modeller::Mesh> meshes;
    std::ranges::copy_if(model.meshes, std::back_inserter(meshes),
                         [](const Modeller::Mesh& mesh) { return mesh.Has(Modeller::Walkable); });
    return meshes;
}

/// How far past a face the next ray starts, so that it does not find the same face again.
constexpr float Step = 1e-3f;

}  // namespace

WalkableFloor::WalkableFloor(const Modeller::Model& model) : scene(WalkableMeshes(model)) {
    for (const Modeller::Mesh& mesh : scene.Meshes()) bounds.Include(mesh.Extent());
}

std::vector<float> WalkableFloor::HeightsAt(float x, float z, float high, float low) const {
    std::vector<float> heights;
    const Engine::Vec3 down{0, -1, 0};
    float travelled = 0;
    while (high - travelled > low) {
        const auto hit = scene.Intersect({x, high, z}, down, travelled, high - low);
        if (!hit) break;
        travelled = hit->distance + Step;
        const Modeller::Mesh& mesh = scene.Meshes()[hit->mesh];
        // A face seen from below is the underside of a floor, not somewhere to stand.
        if (mesh.AreaVector(3 * hit->triangle).y > 0) heights.push_back(high - hit->distance);
    }
    return heights;
}

std::optional<float> WalkableFloor::Highest(float x, float z) const {
    if (bounds.Empty()) return std::nullopt;
    const std::vector<float> heights = HeightsAt(x, z, bounds.max.y + 1, bounds.min.y - 1);
    return heights.empty() ? std::nullopt : std::optional{heights.front()};
}

std::optional<float> WalkableFloor::Near(Engine::Vec3 point, float reach) const {
    const std::vector<float> heights =
        HeightsAt(point.x, point.z, point.y + reach, point.y - reach);
    if (heights.empty()) return std::nullopt;
    return *std::ranges::min_element(heights, {},
                                     [&](float height) { return std::abs(height - point.y); });
}

}  // namespace Cooker
