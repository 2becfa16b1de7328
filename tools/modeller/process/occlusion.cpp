#include "modeller/process/occlusion.h"

#include <array>
#include <bit>
#include <cmath>

#include "modeller/picture/ray_scene.h"
#include "modeller/process/parallel.h"

namespace Modeller {
namespace {

constexpr std::size_t Rays = 64;
/// How much of the hidden share shows: 1 would leave a fully enclosed corner black.
constexpr float Strength = 0.85f;
/// Rays start this share of the model's size off the surface, clear of its own face.
constexpr float Lift = 1e-5f;
constexpr float GoldenAngle = 2.39996323f;

bool HidesLight(Shading shading) { return shading != Shading::Glass && shading != Shading::Glow; }

/// Directions about +z, denser toward it as light on a surface falls off with the slant.
const std::array<Vec3, Rays>& Directions() {
    static const std::array<Vec3, Rays> directions = [] {
        std::array<Vec3, Rays> made{};
        for (std::size_t i = 0; i < Rays; ++i) {
            const float radius = std::sqrt((static_cast<float>(i) + 0.5f) / Rays);
            const float angle = GoldenAngle * static_cast<float>(i);
            const Vec2 disc{radius * std::cos(angle), radius * std::sin(angle)};
            made[i] = {disc.x, disc.y, std::sqrt(std::max(0.0f, 1 - glm::dot(disc, disc)))};
        }
        return made;
    }();
    return directions;
}

/// A turn about the normal that differs from vertex to vertex, so that the pattern of rays
/// does not draw rings; it follows from the position alone.
float TwistAt(Vec3 position) {
    std::uint32_t hash = 2166136261U;
    for (const float part : {position.x, position.y, position.z}) {
        hash = (hash ^ std::bit_cast<std::uint32_t>(part + 0.0f)) * 16777619U;
    }
    return static_cast<float>(hash >> 8) / static_cast<float>(1U << 24) * 2 * Pi;
}

float OpenShare(const RayScene& scene, const Vertex& vertex, float reach) {
    const Vec3 normal = Engine::Normalized(vertex.normal);
    if (normal == Vec3{0}) return 1;
    const Vec3 helper = std::abs(normal.y) < 0.9f ? Engine::Axis::Up : Engine::Axis::Right;
    const Vec3 tangent = Engine::Normalized(glm::cross(helper, normal));
    const Vec3 bitangent = glm::cross(normal, tangent);
    const float twist = TwistAt(vertex.position);
    const float cosine = std::cos(twist);
    const float sine = std::sin(twist);

    const float lift = std::max(scene.Diagonal() * Lift, 1e-6f);
    const Vec3 origin = vertex.position + normal * lift;
    float hidden = 0;
    for (const Vec3& local : Directions()) {
        const float x = local.x * cosine - local.y * sine;
        const float y = local.x * sine + local.y * cosine;
        const Vec3 direction = Engine::Normalized(tangent * x + bitangent * y + normal * local.z);
        if (const auto hit = scene.Intersect(origin, direction, lift, reach))
            hidden += 1 - hit->distance / reach;
    }
    return 1 - hidden / Rays;
}

}  // namespace

void BakeOcclusion(Model& model, float reach) {
    if (reach <= 0) return;
    std::vector<Mesh> occluders;
    for (const Mesh& mesh : model.meshes) {
        if (!mesh.vertices.empty() && HidesLight(mesh.vertices.front().shading))
            occluders.push_back(mesh);
    }
    const RayScene scene{std::move(occluders)};

    std::vector<Vertex*> receivers;
    for (Mesh& mesh : model.meshes) {
        for (Vertex& vertex : mesh.vertices) {
            if (vertex.shading != Shading::Glow) receivers.push_back(&vertex);
        }
    }
    ParallelFor(receivers.size(), [&](std::size_t i) {
        Vertex& vertex = *receivers[i];
        const float light = Engine::Lerp(1.0f, OpenShare(scene, vertex, reach), Strength);
        vertex.color = Vec4{Vec3{vertex.color} * light, vertex.color.a};
    });
}

}  // namespace Modeller
