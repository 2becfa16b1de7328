/*
 * Tiles a wall's width and height with equal boxes, each as deep as the wall.
 */
#include "modeller/kit/wall_block.h"

#include <algorithm>
#include <cmath>

#include "modeller/kit/extrusion.h"

namespace Modeller {

Model WallBlock(Vec3 size, Vec3 base, Material material) {
    constexpr float Panel = 0.5f;
    // Rounding up keeps panels within the limit: 1.2 wide gives 3 of 0.4. At least one keeps the
    // divisions below from dividing by zero.
    const int across = std::max(1, static_cast<int>(std::ceil(size.x / Panel)));
    const int up = std::max(1, static_cast<int>(std::ceil(size.y / Panel)));
    const float width = size.x / static_cast<float>(across);
    const float height = size.y / static_cast<float>(up);
    Model block;
    for (int i = 0; i < across; ++i) {
        for (int j = 0; j < up; ++j) {
            // The half step applies to x alone, since a box is placed by the middle of its bottom.
            block += Box({width, height, size.z}, material, 0)
                         .At(base.x - size.x / 2 + width * (static_cast<float>(i) + 0.5f),
                             base.y + height * static_cast<float>(j), base.z);
        }
    }
    return block;
}

}  // namespace Modeller
