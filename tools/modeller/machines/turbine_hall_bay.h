#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// A bay of a turbine hall round a turbine set, centred on x = 0 with the set's front toward -z:
/// a basement floor where the condensers stand, an operating floor at the deck's height along the
/// front wall with a railing over the light well between it and the deck, tall plaster walls,
/// an overhead crane on rails along the long walls, lamps, and the roof. It all belongs to the
/// hall, so the table leaves it off. Walkable: the operating floor, the basement's front strip
/// and the balcony.
struct TurbineHallBayShape {
    float halfLength = 30;       ///< From x = 0 to an end wall's inner face.
    float front = -14;           ///< The z of the front wall's inner face.
    float back = 12;             ///< The z of the back wall's inner face.
    float basement = -9;         ///< The basement floor's y; the operating floor's top is y = 0.
    float operatingFloor = -10;  ///< Its edge over the light well, as a z.
    /// The basement's walkable strip runs from the front wall to this z; none if not past it.
    float basementWalk = -6.5f;
    float height = 20;     ///< Of the walls' tops above the operating floor.
    float craneRail = 15;  ///< Of the crane rails' tops.
    float craneX = -20;    ///< Where the crane's bridge stands.
    float balcony = 0;  ///< A visitors' balcony along the front wall, its top this high; none if 0.
    float balconyDepth = 2.4f;
};

Model TurbineHallBay(const TurbineHallBayShape& shape);

}  // namespace Modeller
