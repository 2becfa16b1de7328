#pragma once

#include "modeller/machines/wet_parts.h"

namespace Modeller {

/// The inlet valve that shuts a water turbine off from its penstock: a spherical body of two
/// bolted halves round a plug with a bore as wide as the pipe's, which a quarter turn on its
/// trunnions swings across the flow. A lever and a hydraulic servomotor on one side turn it; the
/// trunnions' bearings stand on feet. Metres.
struct SphericalValveShape {
    float bore = 0.9f;         ///< Of the water's way through: the pipe's inside.
    float bodyRadius = 1.45f;  ///< Of the body's sphere.
    float length = 3.4f;       ///< From flange to flange.
    float foot = 1.6f;         ///< From the axis down to the feet's soles.
};

/// Open, its axis along z from the downstream flange at z = 0 to the upstream one at `length`;
/// the trunnions lie along x and the servomotor stands on the -x side. The water fills the bore
/// and reaches a little past the downstream flange into the pipe it joins. The anchor
/// "inlet_valve" stands on the body's top on the -x side.
WetParts SphericalValve(const SphericalValveShape& shape);

}  // namespace Modeller
