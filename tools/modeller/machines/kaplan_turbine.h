#pragma once

#include "modeller/machines/draft_tube.h"
#include "modeller/machines/guide_vanes.h"
#include "modeller/machines/spiral_case.h"

namespace Modeller {

/// A vertical Kaplan turbine for a low head and much water: the spiral case and guide vanes hand
/// the water down into a runner like a ship's propeller, whose blades turn on their roots, moved
/// by a servomotor in the hub through a rod, a crosshead and links, so that they meet the water
/// well at every flow. Metres.
struct KaplanTurbineShape {
    SpiralCaseShape spiral{.inletRadius = 1.3f,
                           .endRadius = 0.45f,
                           .inletCentre = 4.1f,
                           .endCentre = 3.35f,
                           .inletLength = 3.0f,
                           .stayOuter = 3.35f,
                           .stayInner = 2.85f,
                           .height = 1.6f,
                           .stayVanes = 14};
    GuideVaneShape vanes{.vanes = 24,
                         .circle = 2.5f,
                         .chord = 0.7f,
                         .height = 1.6f,
                         .opening = 55,
                         .coverRadius = 2.85f,
                         .bore = 1.1f,
                         .throat = 2.05f};
    DraftTubeShape draftTube{.top = -2.9f,
                             .throat = 2.05f,
                             .coneFoot = -5.4f,
                             .coneRadius = 2.4f,
                             .outletRadius = 2.6f,
                             .bend = 3.0f,
                             .outletLength = 8.5f};
    int blades = 5;
    float tipRadius = 1.95f;
    float hubRadius = 0.8f;
    float pitch = 28;  ///< Of the blades' chords from the horizontal, in degrees.
    float shaftRadius = 0.5f;
    float shaftTop = 5.0f;
    bool cutAway = true;  ///< The front right quarter of all that stands still taken away.
};

/// The axis stands on y, the guide vanes' middle at the origin, the inlet coming from +z and the
/// draft tube leaving toward -z. The runner with its blades, linkage and shaft is the part
/// "runner", which turns about +y; its hub is cut open so that the linkage shows. Anchors as the
/// parts' own, and "runner_anchor" on the runner chamber, "shaft" on the guide bearing.
Model KaplanTurbine(const KaplanTurbineShape& shape);

}  // namespace Modeller
