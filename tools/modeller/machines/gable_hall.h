#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// A power station's long hall as seen from outside: clad walls under a shallow gable roof of
/// dark sheeting, a lower bay along the front, bands of windows, the big end door that machines
/// come in by and a door for people. Metres.
struct GableHallShape {
    float start = 0;  ///< The x of its near end; it runs along +x.
    float length = 100;
    float halfDepth = 24;  ///< From its middle line, z = 0, to a long wall.
    float eaves = 34;
    float ridge = 38;
    float frontBay = 10;  ///< Depth of the lower bay along the front (-z); none if 0.
    float frontBayHeight = 16;
    Material cladding = Material{0xd9dcd6, Shading::Paint};
};

/// Standing on the ground, its middle line on z = 0. The anchor "hall" stands on the front wall
/// above the bay, "hall_end" on the far end's wall, above the big door.
Model GableHall(const GableHallShape& shape);

/// A row of windows as one dark band a little proud of the wall, along x, for the site's other
/// buildings to match the hall.
Model WindowBand(float length, float height);
/// A person-sized door with its frame, in a wall that faces -z.
Model Door();

}  // namespace Modeller
