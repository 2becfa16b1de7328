#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// A two- or four-pole generator driven by a steam turbine: a round rotor with its field winding
/// under retaining rings and a fan at each end, turning in the bore of a laminated stator core
/// whose winding bars run in slots and bend out into end windings; the core held in a closed
/// frame that carries the gas coolers on top and the terminals underneath; bearing pedestals at
/// both ends, and beyond the far one a brushless exciter or slip rings with their brushes.
/// Metres.
struct TurboGeneratorShape {
    float axisHeight = 3.6f;   ///< Of the shaft above the deck's top.
    float frameRadius = 2.2f;  ///< Outside.
    float frameLength = 9.5f;
    float coreRadius = 1.6f;  ///< The stator core's outside.
    float coreLength = 6.0f;
    float boreRadius = 0.66f;   ///< The core's bore; the air gap lies between it and the rotor.
    float rotorRadius = 0.56f;  ///< Of the rotor's body.
    int coolers = 4;      ///< Along the frame's top, behind the axis; none for an air-cooled one.
    bool exciter = true;  ///< A brushless exciter on the shaft's far end.
    bool slipRings = false;   ///< Slip rings and brushes that feed the field from outside.
    bool busDucts = false;    ///< Phase bus ducts from the terminals down through the deck, to -z.
    float deckHeight = 0;     ///< A foundation deck under the set, this high; none if 0.
    float deckFront = -4.2f;  ///< Its edges, as z.
    float deckBack = 4.2f;
    bool cutAway = true;  ///< Takes the front upper quarter off the frame, core, windings, exciter.
    bool openBearings = false;  ///< Cuts the bearing pedestals open too, to show the bearings.
};

/// The coupling to the turbine stands at the origin, the shaft runs along +x at `axisHeight`,
/// and the set faces -z. The rotor, with the exciter's rotor or the slip rings, is the moving part
/// "generator_rotor", to spin about x. Still anchors: "rotor" (in the bore, by the rotor's body),
/// "stator_core", "stator_winding", "frame", "bearing", "coolers" (with coolers), "exciter" (with
/// an exciter), "slip_rings" (with slip rings), "terminals", and "bus_duct_end" (with bus ducts,
/// which run under the deck 0.5 m below its slab and 0.6 m apart along x: where they reach the
/// deck's front edge, at the middle duct's axis).
Model TurboGenerator(const TurboGeneratorShape& shape);

/// From the coupling to the far end of the exciter or slip rings.
float TurboGeneratorLength(const TurboGeneratorShape& shape);

/// The sodium-cooled plant's generator, smaller than the water-cooled plants' ones, with two
/// coolers on its frame and a brushless exciter; standing on no deck, opened at the front.
TurboGeneratorShape SodiumPlantGenerator();

}  // namespace Modeller
