#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// A straight-tube sodium-to-sodium heat exchanger as it hangs in a pool reactor: the hot
/// primary sodium enters windows near the top and falls past the tubes, leaving through windows at
/// the foot; the secondary sodium comes down the central pipe and rises through the tubes. Metres.
struct HeatExchangerShape {
    float depth = 8.3f;  ///< From the roof's top down to the shell's foot.
    float shellRadius = 0.7f;
    float headHeight = 1.2f;  ///< Of the head above the roof, where the secondary pipes join.
    float inletTop = 3.6f;    ///< Below the roof's top: where the primary inlet windows end.
    float inletHeight = 0.8f;
    float outletHeight = 0.8f;  ///< Of the outlet windows, just above the foot.
    int tubeRings = 3;
};

/// Standing on its axis, y, the roof's top at the origin. The anchor "heat_exchanger" stands on
/// the shell toward -z, a third of the way down; "secondary_inlet" and "secondary_outlet" on top
/// of the head's two nozzles, the inlet toward -x.
Model IntermediateHeatExchanger(const HeatExchangerShape& shape);

}  // namespace Modeller
