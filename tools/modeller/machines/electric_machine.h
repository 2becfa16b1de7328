#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// A foot-mounted electric machine, motor or generator, as it stands beside what drives it or
/// what it drives: a ribbed frame between two end shields, a fan cowl at the far end, a terminal
/// box on top and feet bolted down. Metres.
struct ElectricMachineShape {
    float radius = 0.3f;  ///< Of the frame, ribs left out.
    float length = 0.8f;  ///< From the drive end's shield to the end of the fan cowl.
    float axisHeight = 0.45f;
    Material paint{0x3a6796, Shading::Paint};
};

/// What stands still, its shaft's axis along +x from the drive end at the origin, its feet at
/// y = -axisHeight. The anchor "generator" stands on the terminal box. The shaft is left to the
/// caller, which turns it with what drives it.
Model ElectricMachine(const ElectricMachineShape& shape);

}  // namespace Modeller
