#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// The station where a solar park's direct current becomes alternating current for the grid: a
/// housing of inverters with its vented doors, and beside it the transformer that raises their
/// output to the line's voltage, on one concrete pad. Metres.
struct InverterStationShape {
    float housingLength = 12;  ///< Along x.
    float housingDepth = 2.5f;
    float housingHeight = 2.9f;
};

/// Standing on the origin, the housing on the left and the transformer to its right (+x), their
/// fronts toward -z. Anchors "inverter" on the housing's front and "transformer" on the tank's.
Model InverterStation(const InverterStationShape& shape);

}  // namespace Modeller
