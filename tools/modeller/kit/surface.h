#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// The crease below which the kit's faces shade as one.
inline constexpr float KitCrease = 50;

/// Gathers the faceted triangles of one solid in one material, facing where they are told.
class Surface {
public:
    explicit Surface(Material material) : material(material) {}

    /// A triangle that faces along `outward`, whichever way its corners are given; none if it
    /// has no area.
    void Triangle(Vec3 a, Vec3 b, Vec3 c, Vec3 outward);
    /// A quad as two triangles, corners in order round it.
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward);

    /// The solid, its faces shading as one where they meet at less than `crease` degrees.
    Model Smoothed(float crease = KitCrease) &&;

private:
    Material material;
    Mesh mesh;
};

}  // namespace Modeller
