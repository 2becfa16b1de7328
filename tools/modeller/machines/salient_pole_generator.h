#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// A slow vertical generator of a water turbine: a rotor of many salient poles on a spider, inside
/// a stator whose core carries the winding, the thrust bearing that carries the turning weight on
/// the lower bracket, the guide bearing in the upper bracket, the exciter on top and the air-water
/// coolers round the frame. Metres; the default is a unit of some tens of megavolt-amperes.
struct SalientPoleGeneratorShape {
    float bore = 3.55f;        ///< The stator core's inner radius; the poles turn just inside it.
    float frameRadius = 4.3f;  ///< Of the stator frame's outside.
    float coreHeight = 2.0f;
    float coreFoot = 1.4f;  ///< Of the core, above the lower bracket's foot.
    int poles = 28;
    int coolers = 8;
    float shaftRadius = 0.45f;
    float shaftFoot = -1.0f;  ///< Where the coupling flange meets the turbine's shaft.
    bool cutAway = true;      ///< The front right quarter of all that stands still taken away.
};

/// The axis stands on y, the brackets' and stator's feet on y = 0. The rotor, shaft, thrust
/// collar and the exciter's armature are the part "rotor", which turns about +y. Anchors
/// "stator", "rotor_anchor", "thrust_bearing", "exciter" and "coolers" stand on still parts.
Model SalientPoleGenerator(const SalientPoleGeneratorShape& shape);

/// The top of the exciter's cover.
float GeneratorTop(const SalientPoleGeneratorShape& shape);

}  // namespace Modeller
