/*
 * Gathers triangles into one mesh, each turned to face its caller's `outward`, and smooths the
 * normals at the end.
 */
#include "modeller/kit/surface.h"

namespace Modeller {

void Surface::Triangle(Vec3 a, Vec3 b, Vec3 c, Vec3 outward) {
    Vec3 area = glm::cross(b - a, c - a);
    constexpr float SmallestArea = 1e-12f;
    // Drops triangles with almost no area, which have no normal to take; bevels of zero and lathe
    // points on the axis rely on this.
    if (glm::dot(area, area) < SmallestArea * SmallestArea) return;
    if (glm::dot(area, outward) < 0) {
        std::swap(b, c);
        area = -area;
    }
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    const Vec4 color = material.Linear();
    for (const Vec3 corner : {a, b, c})
        mesh.vertices.push_back({corner, glm::normalize(area), color, material.shading});
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2});
}

void Surface::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward) {
    Triangle(a, b, c, outward);
    Triangle(a, c, d, outward);
}

// Called on an rvalue only, since it moves the mesh out and leaves the Surface spent.
Model Surface::Smoothed(float crease) && {
    mesh.solidColor = material.solidColor;
    mesh.Smooth(crease);
    return Model{std::move(mesh)};
}

}  // namespace Modeller
