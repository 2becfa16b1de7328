#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// A flat roof over a rectangular hall, with rows of lamps under it. It belongs to the hall, so
/// the table leaves it off.
struct HallRoofShape {
    float halfWidth = 10;  ///< From the hall's middle line, x = 0, to a side wall's inner face.
    float back = 10;       ///< The z of the back wall's inner face.
    float front = -10;     ///< The z of the front wall's inner face.
    float height = 10;     ///< Of the walls' tops.
    float wall = 0.4f;     ///< The walls' thickness, over which the slab runs.
    float lampSpacing = 8;
};

Model HallRoof(const HallRoofShape& shape);

}  // namespace Modeller
