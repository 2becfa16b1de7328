/*
 * Completes and checks mesh data on construction, and keeps the bounds and revision in step when
 * vertices move. The order in the constructor matters: the default part is added first so that it
 * is checked too, and the normals come after the check because they look up positions by index
 * without one.
 */
#include "engine/render/mesh.h"

#include <stdexcept>

namespace Engine {
namespace {

void Require(bool sound, const char* fault) {
    if (!sound) throw std::invalid_argument{fault};
}

void Validate(const MeshData& data) {
    const std::size_t count = data.positions.size();
    for (const std::size_t length : {data.normals.size(), data.uvs.size(), data.colors.size()})
        Require(length == 0 || length == count, "a mesh's vertex lists differ in length");
    // The largest element of an empty range is undefined, so emptiness is tested first.
    Require(data.indices.empty() || std::ranges::max(data.indices) < count,
            "a mesh's index names no vertex");
    for (const MeshPart part : data.parts) {
        // The sum is widened because 4294967295 + 3 would wrap to 2 in 32 bits and pass.
        Require(std::size_t{part.firstIndex} + part.indexCount <= data.indices.size() &&
                    part.firstIndex % 3 == 0 && part.indexCount % 3 == 0,
                "a mesh's part is not a run of whole triangles");
    }
}

std::vector<Vec3> SmoothNormals(const MeshData& data) {
    std::vector<Vec3> normals(data.positions.size(), Vec3{0});
    for (std::size_t i = 0; i + 2 < data.indices.size(); i += 3) {
        const auto corners = std::span{data.indices}.subspan(i, 3);
        const Vec3 a = data.positions[corners[0]];
        // The cross product is twice as long as the triangle's area, so larger triangles weigh
        // more in a shared corner's normal.
        const Vec3 area =
            glm::cross(data.positions[corners[1]] - a, data.positions[corners[2]] - a);
        for (const std::uint32_t corner : corners) normals[corner] += area;
    }
    for (Vec3& normal : normals)
        normal = glm::dot(normal, normal) > 0 ? glm::normalize(normal) : Axis::Up;
    return normals;
}

}  // namespace

Mesh::Mesh(MeshData meshData) : data(std::move(meshData)) {
    if (data.parts.empty()) data.parts = {{0, static_cast<std::uint32_t>(data.indices.size())}};
    Validate(data);
    if (data.normals.empty()) data.normals = SmoothNormals(data);
    Measure();
}

void Mesh::SetVertices(std::span<const Vec3> positions, std::span<const Vec3> normals) {
    // Both lengths are checked before anything is copied, so a refused call leaves the mesh
    // unchanged.
    Require(positions.size() == data.positions.size() && normals.size() == positions.size(),
            "a mesh cannot change its number of vertices");
    std::ranges::copy(positions, data.positions.begin());
    std::ranges::copy(normals, data.normals.begin());
    ++revision;
    Measure();
}

void Mesh::Measure() {
    // Starts afresh, so that the bounds can shrink as well as grow.
    bounds = {};
    for (const Vec3 position : data.positions) bounds.Include(position);
}

}  // namespace Engine
