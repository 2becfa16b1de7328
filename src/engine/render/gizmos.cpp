/*
 * Turns simple shapes into world-space lines and flat triangles on a draw list. The methods use
 * the pen's matrix and colour as they are at the call, so changing either affects only later
 * shapes. Wire shapes end in AddLine, while solid ones go through AddSolid, which shades and culls
 * them on the processor for the list's viewer.
 */
#include "engine/render/gizmos.h"

#include <array>

#include "engine/render/draw_list.h"

namespace Engine {
namespace {

constexpr float LineWidth = 0.004f;
constexpr int CircleSegments = 32;

/// Only the faces toward the viewer are kept, since flat triangles do not hide each other.
void AddSolid(DrawList& list, const Mesh& mesh, const Mat4& matrix, Color color) {
    const MeshData& data = mesh.Data();
    std::vector<FlatVertex> vertices;
    for (std::size_t i = 0; i < data.positions.size(); ++i) {
        // The vector is just under 0.2 long, so a unit normal gives a shade between 0.6 and 1:
        // straight up 0.98, straight down 0.62.
        const float shade = 0.8f + glm::dot(data.normals[i], Vec3{0.08f, 0.18f, 0.03f});
        vertices.push_back({.position = MultiplyPoint(matrix, data.positions[i]),
                            .color = Color32::From((color * shade).WithAlpha(color.a))});
    }
    std::vector<std::uint32_t> indices;
    for (auto corner = data.indices.begin(); corner != data.indices.end(); corner += 3) {
        const Vec3 a = vertices[corner[0]].position;
        const Vec3 normal =
            glm::cross(vertices[corner[1]].position - a, vertices[corner[2]].position - a);
        // A degenerate triangle has a zero normal and is dropped too.
        if (glm::dot(normal, list.Viewer() - a) > 0)
            indices.insert(indices.end(), corner, corner + 3);
    }
    const FlatBatch batch{vertices, indices};
    // The vertices are in world space already, hence the identity.
    list.AddFlat({&batch, 1}, Mat4{1});
}

}  // namespace

void Gizmos::DrawLine(Vec3 from, Vec3 to) {
    const LinePoint points[]{{MultiplyPoint(matrix, from), LineWidth, Color32::From(color)},
                             {MultiplyPoint(matrix, to), LineWidth, Color32::From(color)}};
    list.AddLine(points);
}

void Gizmos::DrawCube(Vec3 center, Vec3 size) {
    AddSolid(list, *Primitives::Box(), matrix * ComposeMatrix(center, NoRotation, size), color);
}

void Gizmos::DrawSphere(Vec3 center, float radius) {
    AddSolid(list, *Primitives::Sphere(),
             matrix * ComposeMatrix(center, NoRotation, Vec3{2 * radius}), color);
}

void Gizmos::DrawWireCube(Vec3 center, Vec3 size) {
    // Bits 0, 1 and 2 choose the x, y and z side: 5 gives the offset (0.5, -0.5, 0.5) times the
    // size.
    const auto corner = [&](int bits) {
        return center + (Vec3{bits & 1, bits >> 1 & 1, bits >> 2} - 0.5f) * size;
    };
    for (int bits = 0; bits < 8; ++bits) {
        for (const int axis : {1, 2, 4}) {
            // An edge is drawn only from the end whose bit is clear, so each of the 12 comes once.
            if ((bits & axis) == 0) DrawLine(corner(bits), corner(bits | axis));
        }
    }
}

void Gizmos::DrawWireSphere(Vec3 center, float radius) {
    for (const Quat plane : {NoRotation, Euler(90, 0, 0), Euler(0, 0, 90)}) {
        std::array<LinePoint, CircleSegments + 1> circle;
        // The 33rd point repeats the first and closes the ring.
        for (int i = 0; i <= CircleSegments; ++i) {
            const Vec3 spoke = plane * Yaw(360.0f * i / CircleSegments) * Axis::Forward;
            circle[i] = {MultiplyPoint(matrix, center + spoke * radius), LineWidth,
                         Color32::From(color)};
        }
        list.AddLine(circle);
    }
}

}  // namespace Engine
