#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// A cross-flow turbine for a small stream: a drum runner of curved blades between discs, fed
/// from above by a rectangular nozzle whose guide vane sets the flow. The water crosses the drum
/// and so drives the blades twice, going in at the top and out at the bottom. Metres.
struct CrossFlowTurbineShape {
    float runnerRadius = 0.25f;
    float runnerWidth = 0.6f;  ///< Between the discs, along the shaft.
    int blades = 24;
    float inletRadius = 0.2f;  ///< Of the round flange that the penstock bolts to.
    float shaftLength = 0.9f;  ///< Out of the drive-end disc, toward +x, to the coupling.
};

/// The runner's axis along x through the origin; the water comes from +z along the top and falls
/// out below, toward -y, where whatever carries the casing must let it through (its foot is at
/// CrossFlowCasingFoot). The casing's -x side plate and the runner's disc there are left off, so
/// the drum and the water's two passes show from that side. The runner and its shaft are the
/// moving node "runner", which turns about x. Anchors: "inlet" on the inlet's flange, "guide_vane"
/// on the vane's spindle outside the casing, "casing" on its hood, "first_pass" and
/// "second_pass" on the water where it enters and leaves the drum, "shaft_end" at the coupling.
Model CrossFlowTurbine(const CrossFlowTurbineShape& shape);

/// How far below the axis the casing's foot lies.
float CrossFlowCasingFoot(const CrossFlowTurbineShape& shape);

}  // namespace Modeller
