#include "modeller/machines/hall_roof.h"

#include <algorithm>
#include <cmath>

#include "modeller/kit/extrusion.h"
#include "modeller/model/palette.h"

namespace Modeller {

Model HallRoof(const HallRoofShape& shape) {
    // The slab's underside lies below the walls' tops, so that the walls run up into it and no
    // sky shows where they meet it; it reaches past their outer faces for the same reason.
    constexpr float Slab = 0.5f, Sink = 0.2f, Overhang = 0.3f;
    constexpr float Proud = 0.04f;
    const Vec2 lamp{2.4f, 0.5f};
    const float width = 2 * (shape.halfWidth + shape.wall + Overhang);
    const float depth = shape.back - shape.front + 2 * (shape.wall + Overhang);
    const float middle = (shape.back + shape.front) / 2;
    const float under = shape.height - Sink;
    Model roof = Box({width, Slab, depth}, Plaster.Shade(0.9f)).At(0, under, middle);
    // Rows of lamps, evenly spaced in from the walls.
    const auto count = [&](float length) {
        return std::max(1, static_cast<int>(std::round(length / shape.lampSpacing)));
    };
    const int across = count(2 * shape.halfWidth), along = count(shape.back - shape.front);
    for (int i = 0; i < across; ++i) {
        for (int j = 0; j < along; ++j) {
            const float x = -shape.halfWidth + (static_cast<float>(i) + 0.5f) * 2 *
                                                   shape.halfWidth / static_cast<float>(across);
            const float z = shape.front + (static_cast<float>(j) + 0.5f) *
                                              (shape.back - shape.front) /
                                              static_cast<float>(along);
            // Set into the slab and a little proud of it. Glowing, it shades nothing round it.
            roof += Box({lamp.x, 2 * Proud, lamp.y}, Lamplight).At(x, under - Proud, z);
        }
    }
    return roof.As(Surroundings);
}

}  // namespace Modeller
