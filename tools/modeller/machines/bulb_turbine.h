#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// A bulb turbine set for low heads: the generator sealed in a streamlined bulb in the middle of
/// the water passage, held by a stay column from above, with the runner's adjustable blades on
/// the bulb's downstream end. Metres.
struct BulbTurbineShape {
    float bulbRadius = 2.6f;
    float bulbLength = 13;
    float runnerRadius = 3.9f;
    int blades = 4;
    float stayHeight = 4;  ///< Of the column from the bulb's top up to the passage's roof.
};

/// The shaft along z, the water flowing toward -z, the bulb's nose upstream at +z and the
/// runner's hub at the origin. The runner is the moving part "runner", turning about z; the
/// anchor "bulb_turbine" stands on the bulb's top, between the stay and the runner, and
/// "runner_blades" just downstream of the hub, clear of the blades.
Model BulbTurbine(const BulbTurbineShape& shape);

}  // namespace Modeller
