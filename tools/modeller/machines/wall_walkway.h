#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// A steel walkway that runs out from a wall toward a machine, on a bracket into the wall, with
/// yellow railings along both sides and across its open end. It is walkable and belongs to the
/// hall, so the table leaves it off.
struct WallWalkwayShape {
    float wall = 10;  ///< The wall's x; the walkway runs toward smaller x.
    float end = 2;    ///< The x of its open end.
    float top = 10;   ///< Of its deck.
    float z = 0;      ///< Of its middle line.
    float width = 1.6f;
    Vec3 bracket{1.2f, 0.8f, 0.2f};  ///< Under the deck, against the wall.
};

Model WallWalkway(const WallWalkwayShape& shape);

}  // namespace Modeller
