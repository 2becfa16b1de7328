#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// A vertical centrifugal pump that hangs from a pool reactor's roof into its sodium: the motor on
/// a stand above the roof, a long casing down to the impeller near the pool's floor. Metres.
struct SodiumPumpShape {
    float depth = 8.5f;  ///< From the roof's top down to the casing's foot.
    float casingRadius = 0.55f;
    float motorRadius = 0.7f;
    float motorHeight = 1.6f;
    float standHeight = 1.0f;  ///< Between the roof and the motor, open so the coupling shows.
};

/// What stands still, its axis on y, the roof's top at the origin. The anchor "pump" stands on
/// the casing's surface toward -z, halfway down.
Model SodiumPumpBody(const SodiumPumpShape& shape);

/// The shaft from the motor down to the impeller, whole, to be made the part that turns.
Model SodiumPumpShaft(const SodiumPumpShape& shape);

/// The height above the origin of the outlet at the casing's foot, which a discharge pipe meets.
float SodiumPumpOutletHeight(const SodiumPumpShape& shape);

}  // namespace Modeller
