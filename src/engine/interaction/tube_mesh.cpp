/*
 * Builds tubes with domed ends out of rings of vertices, gathering them in one mesh until Clear.
 * Add lays the rings from one end to the other, and JoinRings then gives them normals and
 * triangles. Each ring has the same number of vertices in the same order, so ring and side alone
 * locate a vertex.
 */
#include "engine/interaction/tube_mesh.h"

#include <array>

namespace Engine {
namespace {

constexpr std::size_t Sides = 16;
constexpr int DomeRings = 4;

const std::array<Vec2, Sides> Circle = [] {
    std::array<Vec2, Sides> circle{};
    for (std::size_t i = 0; i < Sides; ++i) {
        const float angle = 2 * Pi * static_cast<float>(i) / Sides;
        circle[i] = {std::cos(angle), std::sin(angle)};
    }
    return circle;
}();

}  // namespace

// There must be at least one section, since the domes are built on the first and the last.
void TubeMesh::Add(std::span<const TubeSection> sections, Vec2 domes, Color color) {
    const std::size_t first = data.positions.size();
    AddDome(sections.front(), -domes.x);
    for (const TubeSection& section : sections) AddRing(section);
    AddDome(sections.back(), domes.y);
    JoinRings(first);
    // Only the new vertices take this colour; those of earlier tubes keep theirs.
    data.colors.resize(data.positions.size(), Color32::From(color));
}

void TubeMesh::Clear() {
    data.positions.clear();
    data.normals.clear();
    data.colors.clear();
    data.indices.clear();
}

void TubeMesh::AddRing(const TubeSection& section) {
    for (const Vec2 round : Circle) {
        const Vec2 fourth = round * round * round * round;
        // Pushes the circle out into a rounded square: on the diagonal 0.707 becomes 0.841, while
        // 1 on an axis stays 1.
        const Vec2 square = round / std::sqrt(std::sqrt(fourth.x + fourth.y));
        const Vec2 point = Lerp(round, square, section.squareness) * section.radii;
        data.positions.push_back(section.pose * Vec3{point, 0});
    }
}

void TubeMesh::AddDome(const TubeSection& end, float bulge) {
    constexpr float PoleRadius = 1e-3f;  // A ring of no size would have no normals.
    for (int ring = 1; ring <= DomeRings; ++ring) {
        // The first dome runs from pole to rim, counting 4, 3, 2, 1, and the last from rim to
        // pole, so that neighbouring rings follow each other along the tube.
        const int fromRim = bulge < 0 ? DomeRings + 1 - ring : ring;
        const float angle = Pi / 2 * static_cast<float>(fromRim) / DomeRings;
        AddRing({end.pose * Pose{Axis::Forward * (bulge * std::sin(angle))},
                 end.radii * std::max(std::cos(angle), PoleRadius), end.squareness});
    }
}

void TubeMesh::JoinRings(std::size_t firstVertex) {
    const std::size_t rings = (data.positions.size() - firstVertex) / Sides;
    const auto index = [&](std::size_t ring, std::size_t side) {
        // A ring past the end becomes the last one, and side 16 wraps round to side 0.
        return static_cast<std::uint32_t>(firstVertex + std::min(ring, rings - 1) * Sides +
                                          side % Sides);
    };
    const auto at = [&](std::size_t ring, std::size_t side) {
        return data.positions[index(ring, side)];
    };
    for (std::size_t ring = 0; ring < rings; ++ring) {
        for (std::size_t side = 0; side < Sides; ++side) {
            // The normal is square to the lines between the neighbours on either side and along
            // the tube. Adding Sides before taking 1 keeps side 0 from going below zero.
            const Vec3 around = at(ring, side + 1) - at(ring, side + Sides - 1);
            const Vec3 along = at(ring + 1, side) - at(ring > 0 ? ring - 1 : 0, side);
            data.normals.push_back(glm::normalize(glm::cross(around, along)));
            // The last ring needs normals too, but has no next ring to join.
            if (ring + 1 == rings) continue;
            const auto a = index(ring, side), b = index(ring, side + 1);
            const auto c = index(ring + 1, side + 1), d = index(ring + 1, side);
            data.indices.insert(data.indices.end(), {a, b, c, a, c, d});
        }
    }
}

}  // namespace Engine
