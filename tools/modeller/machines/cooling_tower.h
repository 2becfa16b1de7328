#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// A natural-draught cooling tower: a thin concrete shell, a hyperboloid of revolution, carried on
/// a ring of raking columns over its basin. Metres.
struct CoolingTowerShape {
    float height = 150;       ///< Of the shell's top rim above the ground.
    float baseRadius = 55;    ///< Of the shell where it meets the columns.
    float throatRadius = 33;  ///< At the narrowest, `throatHeight` up.
    float throatHeight = 118;
    float topRadius = 35;
    float columnHeight = 10;  ///< The air enters between the columns, below the shell.
    int columnPairs = 44;
    float wall = 0.6f;  ///< Drawn thicker than a real shell, which is 0.2 m at the throat.
};

/// Standing on the origin about the y axis. The anchor "cooling_tower" stands on the shell's
/// surface toward -z, a third of the way up.
Model CoolingTower(const CoolingTowerShape& shape);

/// The shell's outer radius at a height, on the hyperboloid through base, throat and top.
float CoolingTowerRadius(const CoolingTowerShape& shape, float height);

}  // namespace Modeller
