#pragma once

#include <memory>

#include "engine/math/geometry.h"
#include "engine/render/gpu_object.h"
#include "engine/render/picture.h"

namespace Engine {

/// A run of indices that is drawn with one material.
struct MeshPart {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// Triangles (a, b, c) face the way `cross(b - a, c - a)` points, so they look clockwise.
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;    ///< Smoothed from the triangles when left empty.
    std::vector<Vec2> uvs;        ///< Optional.
    std::vector<Color32> colors;  ///< Optional; they multiply the material's colour.
    std::vector<std::uint32_t> indices;
    std::vector<MeshPart> parts;  ///< One for all the indices when left empty.
};

/// Geometry that renderers and colliders share. It stays in memory and needs no GL context.
class Mesh {
public:
    /// Throws when an index, a part or the length of a list does not fit.
    explicit Mesh(MeshData data);

    const MeshData& Data() const { return data; }
    const Bounds& LocalBounds() const { return bounds; }

    /// Deforms the mesh without allocating. Both lists must be as long as they were.
    void SetVertices(std::span<const Vec3> positions, std::span<const Vec3> normals);

private:
    friend void BindMesh(const Mesh& mesh);

    void Measure();

    MeshData data;
    Bounds bounds;
    std::uint32_t revision = 0;
    mutable GpuObject vertexArray{GpuObject::Kind::VertexArray};
    mutable GpuObject vertexBuffer{GpuObject::Kind::Buffer};
    mutable GpuObject indexBuffer{GpuObject::Kind::Buffer};
};

/// Shared simple shapes, centred on the origin. Copies with one material cost one draw call.
namespace Primitives {
std::shared_ptr<const Mesh> Box();       ///< Of edge 1.
std::shared_ptr<const Mesh> Sphere();    ///< Of diameter 1.
std::shared_ptr<const Mesh> Cylinder();  ///< Of diameter 1 and height 2, along y.
std::shared_ptr<const Mesh> Capsule();   ///< Of diameter 1 and height 2, along y.
std::shared_ptr<const Mesh> Quad();      ///< 1 by 1; like a canvas, it is seen along its +z.
}  // namespace Primitives

}  // namespace Engine
