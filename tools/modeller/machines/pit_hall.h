#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// A machine hall whose floor is open over a pit that holds the lower part of a machine: the
/// floor round the pit, the pit's walls and bottom, a railing round its edge, plaster walls with
/// lamps and a roof. Metres; the floor's top is y = 0.
struct PitHallShape {
    Vec2 min{-12, -16}, max{12, 10};  ///< The walls' inner faces, in x and z.
    float height = 12;
    Vec2 pitMin{-2.4f, -9}, pitMax{2.4f, 2.4f};
    float pitDepth = 6.5f;
};

/// The floor is walkable; it, the pit, the walls, roof and lamps are all surroundings, which the
/// table leaves off.
Model PitHall(const PitHallShape& shape);

}  // namespace Modeller
