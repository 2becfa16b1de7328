/*
 * Shapes the land with one height function that keeps a square flat, raises hills beyond it and
 * carves the river, then lays gravel, water and roads on it as boxes.
 */
#include "modeller/machines/site_ground.h"

#include <algorithm>
#include <cmath>

#include "modeller/kit/extrusion.h"
#include "modeller/kit/terrain.h"
#include "modeller/model/palette.h"

namespace Modeller {

Model SiteGround(const SiteGroundShape& s) {
    constexpr float Size = 1600, RiverDepth = 4, WaterBelow = 1.2f;
    const auto height = [&](Vec2 p) {
        const float distance = std::max(std::abs(p.x - s.middle.x), std::abs(p.y - s.middle.y));
        // 0 on the flat, 1 from 200 m past its edge: with `flat` at 420, a distance of 520 gives
        // 0.5.
        const float rise = std::clamp((distance - s.flat) / 200, 0.0f, 1.0f);
        float y = rise * (6 * std::sin(p.x / 110) * std::cos(p.y / 150) + 8) - 0.05f;
        if (s.riverBank != 0) {
            // The river's bed: banks that fall away across its width.
            const float across = (p.y - s.riverBank) / s.riverWidth;
            if (across > 0 && across < 1) {
                const float bank = std::min(across, 1 - across) * s.riverWidth;
                // Each bank falls 1 in 3 and reaches full depth 12 m in. The min drops a hill's
                // height, which could otherwise lift the bed above the water.
                y = std::max(-RiverDepth, -bank / 3) + std::min(y, 0.0f);
            }
        }
        return y;
    };
    Model ground = Terrain({Size, Size}, 80, height, -8, Grass);
    ground += Box({s.standing.x, 0.06f, s.standing.y}, Gravel.Shade(1.05f))
                  .At(s.middle.x, -0.05f, s.middle.y);
    if (s.riverBank != 0) {
        ground += Box({Size, RiverDepth - WaterBelow, s.riverWidth}, OpenWater, 0)
                      .At(0, -RiverDepth, s.riverBank + s.riverWidth / 2)
                      .As(NoCollision);
    }
    Model roads;
    for (const auto& [middle, size] : s.roads)
        roads += Box({size.x, 0.1f, size.y}, Asphalt).At(middle.x, -0.04f, middle.z);
    return ground.As(Surroundings) + roads.As(Surroundings | Walkable);
}

}  // namespace Modeller
