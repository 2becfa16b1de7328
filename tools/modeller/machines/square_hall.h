#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// A square hall round a machine in its middle: a concrete floor whose front part visitors walk,
/// four plaster walls with a dark skirting along the front, and a roof with lamps. The walls
/// stand on the floor and run into each other and into the roof, so no crack shows the sky.
/// It all belongs to the hall, so the table leaves it off.
struct SquareHallShape {
    float half = 10;        ///< From the middle to a wall's inner face.
    float height = 10;      ///< Of the walls.
    float wall = 0.4f;      ///< Their thickness.
    float frontFloor = -4;  ///< The walkable floor runs from the front wall to this z.
    float lampSpacing = 8;  ///< Of the roof's lamps.
};

Model SquareHall(const SquareHallShape& shape);

}  // namespace Modeller
