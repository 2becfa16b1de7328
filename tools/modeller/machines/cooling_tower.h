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
    float wall = 0.6f;     ///< Drawn thicker than a real shell, which is 0.2 m at the throat.
    bool fillDeck = true;  ///< A plain deck for the fill, as seen between the columns.
    /// Takes away the quarter between the front (-z) and the left (-x), down to the ground, to
    /// show the inside; the column pairs there go whole.
    bool openQuarter = false;
};

/// Standing on the origin about the y axis. The anchor "cooling_tower" stands on the shell's
/// surface toward -z, a third of the way up.
Model CoolingTower(const CoolingTowerShape& shape);

/// What stands inside the shell over the basin, for a tower without its plain deck: concrete
/// columns and beams that carry the fill, the packs of fill, over them the warm water's riser,
/// mains and rings with their spray nozzles, and above the sprays the drift eliminators; and the
/// warm water's pipe from -x to the riser. Anchors: "fill", "sprays" and "drift_eliminators" on
/// the faces that the open quarter opens along z = 0, "basin" on the water there,
/// and "warm_water" on the pipe outside the basin, which rises out of the ground there.
Model CoolingTowerInterior(const CoolingTowerShape& shape);

/// The shell's outer radius at a height, on the hyperboloid through base, throat and top.
float CoolingTowerRadius(const CoolingTowerShape& shape, float height);

}  // namespace Modeller
