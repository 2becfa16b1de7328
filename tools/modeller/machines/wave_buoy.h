#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// A point-absorber buoy: a ring float that rides the waves up and down a tall spar, which a heave
/// plate deep down holds nearly still; the float's motion against the spar drives a generator in
/// the spar's head. Metres.
struct WaveBuoyShape {
    float floatRadius = 5;
    float sparRadius = 1.0f;
    float sparDepth = 22;  ///< Below the waterline to the heave plate.
    float headHeight = 5;  ///< Of the spar's head above the waterline.
};

/// Its spar on the origin's vertical, the calm waterline at y = 0. The float is the moving part
/// "buoy_float", which slides along y; the anchor "buoy" stands on the spar's head and
/// "heave_plate" on the plate's rim; "buoy_mooring" where its mooring lines leave the plate.
Model WaveBuoy(const WaveBuoyShape& shape);

}  // namespace Modeller
