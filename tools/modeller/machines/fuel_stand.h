#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// The stand that holds a fuel assembly upright for inspection: a steel pedestal with a socket
/// plate, and behind it (+z) a mast whose arms end in square collars round the assembly, clear of
/// it by a few millimetres. Metres.
struct FuelStandShape {
    float pedestal = 0.45f;   ///< The height of the socket plate's top, where the fuel stands.
    float halfWidth = 0.11f;  ///< Of what it holds, from its axis to a flat.
    std::vector<float> clamps{1.2f, 3.2f};  ///< Heights of the collars above the plate.
    float mastHeight = 3.6f;                ///< Above the floor.
    float mastBack = 0.45f;  ///< From the assembly's axis to the mast's middle, along +z.
};

/// Standing on the floor at the origin, the assembly's axis along y.
Model FuelStand(const FuelStandShape& shape);

}  // namespace Modeller
