#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// The turning part of a horizontal-axis turbine: a cast hub behind a spinner, blades on pitch
/// bearings. Metres.
struct RotorShape {
    int blades = 3;
    float bladeLength = 55;   ///< From the pitch bearing to the tip.
    float rootRadius = 1.0f;  ///< Of the round root that the pitch bearing holds.
    float rootChord = 3.4f;   ///< Where the aerofoil starts.
    float tipChord = 0.8f;
    float rootPitch = 14;    ///< Degrees; the aerofoil untwists from this to flat at the tip.
    float hubRadius = 1.4f;  ///< Centre to pitch bearing face.
    float spinnerRadius = 1.9f;
    float spinnerLength = 4.4f;
    Material bladeColour = Material{0xf2f3f1, Shading::Paint};
};

/// Centred on the hub, the shaft along z with the nose toward -z, the first blade pointing up.
/// The spinner is cut open above and to the right so that the hub and a pitch drive show.
Model HorizontalAxisRotor(const RotorShape& shape);

/// The 20 m rotor of a tidal-stream turbine, its blades white.
RotorShape TidalStreamRotor();

}  // namespace Modeller
