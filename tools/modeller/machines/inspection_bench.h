#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// A steel workbench with a dark tray on its top, on which a single rod or pin lies for a close
/// look: four legs, a shelf below, and V-blocks along the tray. Metres.
struct InspectionBenchShape {
    float length = 4.4f;  ///< Along x.
    float depth = 0.7f;
    float height = 0.95f;  ///< Of the tray's floor, where the rod rests.
    int blocks = 5;
    float rodRadius = 0.005f;  ///< What the V-blocks are cut for.
};

/// Standing on the floor at the origin, its length along x. The rod's axis lies along x at
/// `BenchRodHeight` above the floor, over z = 0.
Model InspectionBench(const InspectionBenchShape& shape);

float BenchRodHeight(const InspectionBenchShape& shape);

}  // namespace Modeller
