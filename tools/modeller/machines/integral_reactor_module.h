#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// A small modular reactor of the integral kind: the core, the riser above it, a helical steam
/// generator round the riser, the pressuriser in the vessel's head and the control-rod drives on
/// top, all in one pressure vessel, which stands in a steel containment vessel. The water rises
/// through the core and riser by its own warmth and sinks again past the steam generator, so no
/// pump turns. Metres.
struct IntegralReactorModuleShape {
    float containmentRadius = 2.3f;  ///< Outside.
    float height = 23;               ///< Of the containment, pole to pole.
    float vesselRadius = 1.5f;       ///< Outside of the reactor pressure vessel.
    int coils = 5;                   ///< Helical tube layers of the steam generator.
};

/// Standing on the containment's bottom at the origin, about the y axis, uncut. The anchors
/// "core", "riser", "steam_generator", "pressuriser", "control_rod_drives" and "reactor_vessel"
/// stand where a cut of the front right quarter lays those parts open (on the planes x = 0 and
/// z = 0); "containment" on its outside toward the front, "main_steam" and "feedwater" on their
/// lines where they leave it toward -x. The lines end 0.6 m outside the containment, at the
/// points "main_steam_end" and "feedwater_end" and their "_2" twins.
Model IntegralReactorModule(const IntegralReactorModuleShape& shape);

}  // namespace Modeller
