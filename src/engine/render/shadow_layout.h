#pragma once

#include <array>

#include "engine/render/draw_list.h"
#include "engine/render/lighting.h"

namespace Engine {

/// Where the shadow maps lie: two squares around the viewer and one over the whole site, all seen
/// along the sun's rays. They move only in whole texels and never turn, so edges do not crawl.
///
/// Depth is height and not distance along the rays. Floors therefore cannot shade themselves, and
/// the ceiling above which nothing casts is simply the near plane.
struct ShadowLayout {
    static constexpr int Cascades = 3;
    static constexpr int MapSize = 2048;

    Vec3 toSun;
    Mat4 worldToShadow;  ///< x, y: metres across the rays. z: 0 at the top, 1 at the bottom.
    std::array<Vec4, Cascades> cascades;  ///< Centre x and y, 1 / radius, size of a texel.

    ShadowLayout(const Environment& environment, const DrawList& list);

    /// World to one cascade's clip space, -1..1 on all three axes.
    Mat4 WorldToCascade(int index) const;
};

}  // namespace Engine
