/*
 * Fits three square shadow maps to the sun, the casters and the viewer. The constructor builds one
 * matrix that all cascades share, then places their centres in its plane; `WorldToCascade` adds a
 * cascade's own shift and scale.
 */
#include "engine/render/shadow_layout.h"

namespace Engine {
namespace {

constexpr float LowestSun = 10;
constexpr float SmallestRadius = 3;
constexpr float SiteToNearRadius = 25;
/// Coarse steps let a map be kept while the viewer only sways.
constexpr float StepsInRadius = 8;

Vec4 Cascade(Vec2 center, float radius) {
    // A step is an eighth of the radius, or 128 texels, so the centre moves by whole texels.
    const float step = radius / StepsInRadius;
    return {glm::round(center / step) * step, 1 / radius, 2 * radius / ShadowLayout::MapSize};
}

}  // namespace

ShadowLayout::ShadowLayout(const Environment& environment, const DrawList& list) {
    const Quat rays = Euler(std::clamp(environment.sunElevation, LowestSun, 90.0f),
                            environment.sunAzimuth + 180, 0);
    toSun = rays * -Axis::Forward;

    // Starts from a point, so the bounds are valid even when nothing casts.
    Bounds casters{environment.shadowCenter, environment.shadowCenter};
    for (const DrawList::MeshItem& item : list.meshes) {
        if (item.castsShadow) casters.Include(item.bounds);
    }
    // Whole metres keep the matrix still under small movements. Casters from -0.2 to 3.4 give a
    // top of 4 and, below a higher ceiling, a depth of 6.
    const float top = std::min(std::floor(casters.max.y) + 1, environment.shadowCeiling);
    // Never less than 1, even with the ceiling below every caster, so the division is sound.
    const float depth = std::max(top - std::floor(casters.min.y), 0.0f) + 1;
    // GLM takes columns; the transpose lets each vector be written as a row. The third gives z =
    // (top - y) / depth.
    worldToShadow = glm::transpose(Mat4{Vec4{rays * Axis::Right, 0}, Vec4{rays * Axis::Up, 0},
                                        Vec4{0, -1, 0, top} / depth, Vec4{0, 0, 0, 1}});

    // The extra eighth covers the rounding of the centre, which is at most a sixteenth of the
    // radius along each axis.
    const float site = std::max(environment.shadowRadius, SmallestRadius) * (1 + 1 / StepsInRadius);
    const float near = std::max(site / SiteToNearRadius, SmallestRadius);
    const Vec2 viewer{MultiplyPoint(worldToShadow, list.Viewer())};
    // The geometric mean spaces the radii evenly: a shadow radius of 100 gives 4.5, 22.5 and
    // 112.5.
    cascades = {Cascade(viewer, near), Cascade(viewer, std::sqrt(near * site)),
                Cascade(Vec2{MultiplyPoint(worldToShadow, environment.shadowCenter)}, site)};
}

Mat4 ShadowLayout::WorldToCascade(int index) const {
    const Vec4 cascade = cascades.at(index);
    // Maps x to (x - centre) / radius and z from 0..1 to -1..1.
    return ComposeMatrix({-Vec2{cascade} * cascade.z, -1}, NoRotation, {cascade.z, cascade.z, 2}) *
           worldToShadow;
}

}  // namespace Engine
