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
    /// Of the tube's and the columns' edges: none keeps a lattice light, and -1 gives the kit's
    /// own, which a single rod that is turned to lie needs, since a flat edge leaves slivers.
    float bevel = 0;
};

/// Standing on its bottom plug at the origin, along y.
Model FuelPin(const FuelPinShape& shape);

/// The same rod opened for a look inside: from `openFrom` to `openTo` above its bottom, the
/// half of the cladding toward -z is taken away, and there the column is laid as single pellets
/// `pelletLength` long, with a coil spring in the plenum if the opening reaches it.
Model OpenedFuelPin(const FuelPinShape& shape, float pelletLength, float openFrom, float openTo);

/// The wire wound round a fast reactor's pin to keep it apart from its neighbours: a helix of
/// `wireRadius` on the cladding, one turn each `lead` metres, from `from` to `to` above the pin's
/// bottom, starting toward `phase` degrees of yaw.
Model WireWrap(const FuelPinShape& shape, float wireRadius, float lead, float from, float to,
               float phase = 0);

}  // namespace Modeller
