#pragma once

#include "modeller/machines/draft_tube.h"
#include "modeller/machines/guide_vanes.h"
#include "modeller/machines/spiral_case.h"

namespace Modeller {

/// A vertical Francis turbine: the spiral case and its stay vanes, the guide vanes under the head
/// cover, the runner whose curved blades run between crown and band, its shaft and the draft
/// tube. Metres; the default is a unit of some tens of megawatts under a head of about 60 m.
struct FrancisTurbineShape {
    SpiralCaseShape spiral;
    GuideVaneShape vanes;
    DraftTubeShape draftTube;
    float runnerRadius = 1.6f;  ///< At the blades' inlet edges.
    int blades = 13;
    float shaftRadius = 0.45f;
    float shaftTop = 4.5f;  ///< Where the coupling flange meets the generator's shaft.
    bool cutAway = true;    ///< The front right quarter of all that stands still taken away.
};

/// The axis stands on y, the guide vanes' middle at the origin, the inlet coming from +z and the
/// draft tube leaving toward -z. The runner and shaft are the part "runner", which turns about
/// +y. Anchors as the parts' own, and "runner_anchor" on the bottom ring beside the runner,
/// "shaft" on the guide bearing.
Model FrancisTurbine(const FrancisTurbineShape& shape);

}  // namespace Modeller
