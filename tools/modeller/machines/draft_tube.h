#pragma once

#include "modeller/machines/wet_parts.h"

namespace Modeller {

/// The draft tube under a water turbine's runner: a cone that widens downward, so that the water
/// slows and gives up its pressure to the runner, then an elbow out to the tailrace. Metres.
struct DraftTubeShape {
    float top = -0.65f;      ///< Of the cone, just inside the bottom ring below the runner.
    float throat = 1.6f;     ///< The cone's radius at its top.
    float coneFoot = -3.2f;  ///< Where the cone meets the elbow.
    float coneRadius = 1.8f;
    float outletRadius = 2.0f;
    float bend = 2.6f;       ///< Radius of the elbow's centre line.
    float outletLength = 7;  ///< From the axis to the outlet, along -z.
    float wall = 0.05f;
};

/// On the turbine's axis, which stands on y; the outlet opens toward -z. The anchor "draft_tube"
/// stands on the elbow's top, on the side that stays whole when the front right is cut away.
WetParts DraftTube(const DraftTubeShape& shape);

/// The lowest point of the elbow's outside.
float DraftTubeBottom(const DraftTubeShape& shape);

}  // namespace Modeller
