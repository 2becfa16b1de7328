#pragma once

#include "modeller/machines/wet_parts.h"

namespace Modeller {

/// A welded steel spiral case round a water turbine, and the stay ring inside it whose vanes hold
/// its two halves together against the water's pressure. Metres.
struct SpiralCaseShape {
    float inletRadius = 0.95f;  ///< Of the pipe where the inlet joins the spiral.
    float endRadius = 0.3f;     ///< Of the last section, which has little water left to hand on.
    float inletCentre = 3.4f;   ///< From the axis to the pipe's centre line at the inlet.
    float endCentre = 2.75f;
    float inletLength = 3.0f;  ///< Of the straight inlet, which comes in along -z from +z.
    float wall = 0.05f;
    float stayOuter = 2.75f, stayInner = 2.25f;  ///< The stay ring's plates.
    float height = 0.8f;                         ///< Between the plates: the distributor's.
    int stayVanes = 12;
    int sections = 8;  ///< Welded sections, each narrower than the one before.
};

/// Centred on the axis, which stands on y, its middle plane at y = 0. The water enters at the
/// inlet's open end and runs round toward -z, then -x. Anchors "spiral_case" on the case's top
/// beside the inlet, "stay_vanes" on the ring's upper plate in the front right quarter.
WetParts SpiralCase(const SpiralCaseShape& shape);

/// The inlet's open end, where a valve or the penstock is joined.
Vec3 SpiralInlet(const SpiralCaseShape& shape);

/// How a spiral case stands in a hall whose floor is at y = 0; the defaults suit the default case.
/// Metres.
struct SpiralCaseMount {
    float level = 1.6f;  ///< Of the case's middle plane above the floor.
    float back = 10;     ///< The z of the wall behind, where the penstock ends.
    float block = 0.7f;  ///< The pedestals' width.
    /// Where the two pedestals under the spiral stand, the others standing under the inlet.
    Vec3 underSpiral[2] = {{-3.05f, 0, 0.4f}, {-0.3f, 0, 2.95f}};
};

/// Concrete pedestals under the inlet and the spiral, each reaching up into the pipe it carries,
/// as surroundings; and the pipe that brings the water to the inlet from the wall behind.
Model SpiralCaseSupports(const SpiralCaseShape& shape, const SpiralCaseMount& mount);

}  // namespace Modeller
