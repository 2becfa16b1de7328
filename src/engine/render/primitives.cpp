/*
 * Builds the basic meshes, each on first use, and hands the same shared mesh to every later
 * caller. Flat shapes are put together from turned square faces. Round ones come from an outline
 * swept about the y axis, with neighbouring rings joined by cells of two triangles.
 */
#include "engine/render/mesh.h"

namespace Engine::Primitives {
namespace {

constexpr float Radius = 0.5f;
constexpr std::uint32_t Sides = 24;
constexpr int RingsInHemisphere = 6;

/// A point of an outline that is turned about y: x is the distance from the axis.
struct OutlinePoint {
    Vec2 position;
    Vec2 normal;
};

// Each row must store its right neighbour at the next index. From 0 and 2, the triangles are 0, 2,
// 3 and 0, 3, 1.
void AddCell(MeshData& data, std::uint32_t lowLeft, std::uint32_t highLeft) {
    data.indices.insert(data.indices.end(),
                        {lowLeft, highLeft, highLeft + 1, lowLeft, highLeft + 1, lowLeft + 1});
}

// Adds a face one unit wide with four vertices of its own, so that faces that meet at an edge keep
// separate normals.
void AddFace(MeshData& data, Quat facing, float distance) {
    const auto first = static_cast<std::uint32_t>(data.positions.size());
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        data.positions.push_back(facing * Vec3{corner - 0.5f, -distance});
        data.normals.push_back(facing * -Axis::Forward);
        data.uvs.push_back(corner);
    }
    AddCell(data, first, first + 2);
}

/// The outline runs upward.
std::shared_ptr<const Mesh> Revolve(const std::vector<OutlinePoint>& outline) {
    MeshData data;
    // The ends must differ in height, since v is divided by the difference.
    const float bottom = outline.front().position.y, top = outline.back().position.y;
    for (const auto& [position, normal] : outline) {
        const auto first = static_cast<std::uint32_t>(data.positions.size());
        // One vertex more than there are sides: the last lies where the first does but has u = 1,
        // so the texture does not run backwards across the seam.
        for (std::uint32_t side = 0; side <= Sides; ++side) {
            const float along = static_cast<float>(side) / Sides;
            const Quat turn = Yaw(-360 * along);
            data.positions.push_back(turn * Vec3{0, position.y, position.x});
            data.normals.push_back(turn * Vec3{0, normal.y, normal.x});
            data.uvs.emplace_back(along, (position.y - bottom) / (top - bottom));
            // Joins this ring to the one before it, 25 vertices back: at `first` = 25, side 0
            // joins 0 to 25. The first ring has none below, and the last vertex has no right
            // neighbour.
            if (first > 0 && side < Sides) AddCell(data, first - Sides - 1 + side, first + side);
        }
    }
    return std::make_shared<const Mesh>(std::move(data));
}

std::shared_ptr<const Mesh> TwoHemispheres(float gap) {
    std::vector<OutlinePoint> outline;
    for (const int half : {-1, 0}) {
        // Without a gap the upper half skips its equator, which the lower half has already added.
        // With one, the two equators lie apart and the cells between them form the straight wall.
        for (int ring = gap > 0 || half < 0 ? 0 : 1; ring <= RingsInHemisphere; ++ring) {
            const float latitude = Pi / 2 * (half + static_cast<float>(ring) / RingsInHemisphere);
            const Vec2 normal{std::cos(latitude), std::sin(latitude)};
            // A gap of 1 moves the halves by -0.5 and 0.5, so the capsule reaches from -1 to 1.
            outline.push_back({normal * Radius + Vec2{0, (half + 0.5f) * gap}, normal});
        }
    }
    return Revolve(outline);
}

}  // namespace

std::shared_ptr<const Mesh> Box() {
    static const auto mesh = [] {
        MeshData data;
        for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) AddFace(data, Yaw(yaw), Radius);
        for (const float pitch : {90.0f, -90.0f}) AddFace(data, Euler(pitch, 0, 0), Radius);
        // Turning leaves rounding errors. No coordinate of a corner is near zero, so its sign
        // alone restores exactly 0.5 or -0.5, and neighbouring faces meet without cracks.
        for (Vec3& position : data.positions) position = glm::sign(position) * Radius;
        return std::make_shared<const Mesh>(std::move(data));
    }();
    return mesh;
}

std::shared_ptr<const Mesh> Quad() {
    static const auto mesh = [] {
        MeshData data;
        AddFace(data, NoRotation, 0);
        return std::make_shared<const Mesh>(std::move(data));
    }();
    return mesh;
}

std::shared_ptr<const Mesh> Sphere() {
    static const auto mesh = TwoHemispheres(0);
    return mesh;
}

std::shared_ptr<const Mesh> Capsule() {
    static const auto mesh = TwoHemispheres(1);
    return mesh;
}

std::shared_ptr<const Mesh> Cylinder() {
    // The rims appear twice, once with the cap's normal and once with the wall's, which keeps the
    // edge sharp. The cells between such twins have no area.
    static const auto mesh = Revolve({{{0, -1}, {0, -1}},
                                      {{Radius, -1}, {0, -1}},
                                      {{Radius, -1}, {1, 0}},
                                      {{Radius, 1}, {1, 0}},
                                      {{Radius, 1}, {0, 1}},
                                      {{0, 1}, {0, 1}}});
    return mesh;
}

}  // namespace Engine::Primitives
