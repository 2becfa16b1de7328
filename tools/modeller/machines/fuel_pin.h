#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// One part of what fills a fuel rod, from the bottom up: a stack of pellets, a blanket, a spring.
struct FuelPinZone {
    float length;
    Material material;
};

/// A fuel rod or pin: a thin cladding tube closed by two end plugs, and inside it columns of
/// pellets with a small gap to the tube, so that a cut shows the cladding's ring round the fuel.
/// What the zones leave free at the top is the empty plenum that gathers the fission gases.
/// Metres.
struct FuelPinShape {
    float radius = 0.00475f;   ///< Of the cladding's outside.
    float cladding = 0.0006f;  ///< Its wall.
    float gap = 0.0001f;       ///< Between the pellets and the cladding.
    float length = 3.85f;      ///< End to end, plugs included.
    float plug = 0.02f;        ///< Each end plug's length.
    std::vector<FuelPinZone> zones;
    int segments = 8;  ///< Few: a lattice holds hundreds of these.
};

/// Standing on its bottom plug at the origin, along y.
Model FuelPin(const FuelPinShape& shape);

/// The same rod opened for a look inside: from `openFrom` to `openTo` above its bottom, the
/// half of the cladding toward -z is taken away, and there the column is laid as single pellets
/// `pelletLength` long, with a coil spring in the plenum if the opening reaches it.
Model OpenedFuelPin(const FuelPinShape& shape, float pelletLength, float openFrom, float openTo);

}  // namespace Modeller
