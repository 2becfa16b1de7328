#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// The pressure vessel of a boiling-water reactor with what it holds: the core of square fuel
/// bundles and cross-shaped control blades, the shroud round it, the jet pumps in the annulus
/// outside the shroud, the steam separators on the shroud head, the steam dryer above them, and
/// the control-rod drives that come in through the bottom head. Metres.
struct BoilingWaterVesselShape {
    float innerRadius = 3.2f;
    float wall = 0.18f;
    float height = 22;         ///< From the bottom of the bottom head to the top of the top head.
    int jetPumpPairs = 10;     ///< Two to a riser; the loops' nozzles sit between ten pairs.
    float coreRadius = 2.3f;   ///< Fuel bundles stand within this circle.
    float driveLength = 3.6f;  ///< Of the drives below the lowest point of the bottom head.
};

/// Standing on the bottom of its bottom head at the origin, about the y axis, uncut; the drives
/// hang below the origin. The anchors "core", "shroud", "jet_pump", "steam_separator",
/// "steam_dryer" and "control_rod_drive" stand where a cut of the front right quarter lays those
/// parts open (on the planes x = 0 and z = 0); "feedwater" and "main_steam" on their nozzles;
/// "recirculation_pump" beside the front left loop's pump, which stands with the other 5.6 m out
/// at the origin's height, so that whatever carries the vessel must reach that far. The pumps'
/// shafts are the moving parts "recirculation_pump_shaft" and "recirculation_pump_shaft_2".
Model BoilingWaterVessel(const BoilingWaterVesselShape& shape);

/// A point at `radius` from the axis toward `yaw` degrees (0 is +z, 90 is +x), `height` up.
Vec3 AroundAxis(float yaw, float radius, float height);

}  // namespace Modeller
