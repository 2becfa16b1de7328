#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/math/pose.h"
#include "modeller/model/material.h"

namespace Modeller {

using Engine::Bounds;
using Engine::Mat4;
using Engine::Pi;
using Engine::Pose;
using Engine::Quat;
using Engine::Radians;
using Engine::Vec2;
using Engine::Vec3;
using Engine::Vec4;

/// What a mesh is for, beyond being seen. Combine with `|`.
using Roles = unsigned;
inline constexpr Roles Walkable = 1;      ///< Its upward faces are floor to stand on.
inline constexpr Roles Surroundings = 2;  ///< Exists at full size only: halls, wide ground.
inline constexpr Roles Detail = 4;        ///< Too fine for the table copy, and stops nothing.
inline constexpr Roles NoCollision = 8;   ///< Stops neither rays nor visitors.
inline constexpr Roles TableOnly = 16;    ///< Exists on the table only: plinths, coarse stand-ins.
/// Stops rays and visitors but is never drawn: the footprint of furniture that the program places.
inline constexpr Roles Unseen = 32;

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec4 color{1};  ///< Linear light; after baking, with the occlusion multiplied in.
    Shading shading = Shading::Paint;
};

/// One solid, or after baking one merged batch. Triangle (a, b, c) faces along (b - a) x (c - a).
struct Mesh {
    std::vector<Vertex> vertices;  ///< In the model's space, whichever node owns the mesh.
    std::vector<std::uint32_t> indices;
    std::string node;  ///< The node that carries it; empty for the model's root.
    Roles roles = 0;
    bool solidColor = false;  ///< See Material::solidColor.

    Bounds Extent() const;
    std::size_t TriangleCount() const { return indices.size() / 3; }
    bool Has(Roles any) const { return (roles & any) != 0; }

    /// Perpendicular to the triangle that starts at `indices[first]`, twice its area long.
    Vec3 AreaVector(std::size_t first) const;
    void Append(const Mesh& other);
    void TurnInsideOut();
    void DropUnusedVertices();
    /// Works the normals out anew: faces that meet at less than `crease` degrees shade as one.
    void Smooth(float crease);
};

/// For each vertex, the index of the first vertex at exactly the same position.
std::vector<std::uint32_t> FirstAtSamePosition(const std::vector<Vertex>& vertices);

}  // namespace Modeller
