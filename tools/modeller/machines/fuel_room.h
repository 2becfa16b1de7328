#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// The fuel-handling room in which fuel stands for a look: a square hall, a railing round three
/// sides of the stand in its middle, the sockets of a storage rack along the back wall and a door
/// in the left wall that gives the room its size. It all belongs to the hall. Metres.
struct FuelRoomShape {
    float half = 6;  ///< From the middle to a wall's inner face.
    float height = 6;
    float frontFloor = 0.6f;    ///< Visitors walk from the front wall to this z.
    float railingHalf = 0.75f;  ///< Of the railing's width, along x.
    float railingFront = -0.7f;
    float railingBack = 0.85f;
};

Model FuelRoom(const FuelRoomShape& shape);

}  // namespace Modeller
