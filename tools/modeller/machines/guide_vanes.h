#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// The wicket gates of a water turbine: a ring of vanes between the stay ring and the runner that
/// all turn at once to set how much water passes and with how much swirl, the head cover above
/// them with the vanes' stems, levers and links, and the operating ring that moves them. Metres.
struct GuideVaneShape {
    int vanes = 20;
    float circle = 1.95f;  ///< Radius of the stems.
    float chord = 0.55f;
    float height = 0.8f;       ///< Of the vanes: the distributor's height.
    float opening = 62;        ///< Degrees the vanes stand turned from the tangent.
    float coverRadius = 2.3f;  ///< Of the head cover and the bottom ring.
    float bore = 1.05f;        ///< Of the head cover's middle, round the shaft's guide bearing.
    float throat = 1.63f;      ///< Of the bottom ring's middle, through which the water leaves.
};

/// Centred on the axis, which stands on y, the vanes' middle at y = 0. The anchor "guide_vanes"
/// stands on the vane just behind the front right quarter, "head_cover" on the cover's top.
Model GuideVanes(const GuideVaneShape& shape);

/// The height of the head cover's top above the vanes' middle.
float HeadCoverTop(const GuideVaneShape& shape);

/// The guide bearing that holds a shaft of `shaftRadius` true, on a pedestal on the head cover;
/// a ring closes the cover's bore below its top. The anchor "shaft" stands on its top.
Model GuideBearing(const GuideVaneShape& shape, float shaftRadius);

}  // namespace Modeller
