#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// A sodium-to-air heat exchanger that takes the reactor's decay heat away when the steam plant
/// is stopped: a casing with louvred air inlets at its foot, finned sodium tubes across it, a
/// fan that blows air up through them, and a chimney on top. Metres.
struct AirCoolerShape {
    Vec3 casing{6, 9, 6};  ///< Width (x), height and depth (z).
    float chimneyRadius = 1.8f;
    float chimneyHeight = 6;
    float fanRadius = 1.6f;
    int tubeRows = 5;
};

/// Standing on the origin, its front toward -z; the casing's front is cut away to show the tubes
/// and the fan. The anchor "air_cooler" stands on the casing's front beside the opening;
/// "sodium_inlet" and "sodium_outlet" on the ends of the tube headers at its left (-x) side.
Model AirCooler(const AirCoolerShape& shape);

/// The fan alone, its hub on the origin, turning about y.
Model AirCoolerFan(const AirCoolerShape& shape);

/// The height of the fan's hub above the cooler's foot.
float AirCoolerFanHeight(const AirCoolerShape& shape);

}  // namespace Modeller
