#pragma once

#include "engine/xr/hand_joints.h"

namespace Engine {

/// The few measures that tell hand shapes apart. Each spans a whole finger or more, so that a few
/// millimetres of tracking noise hardly move it.
struct HandFeatures {
    /// Degrees from the plane of the palm to the line from knuckle to tip, index finger first:
    /// about 0 when straight, 45 when relaxed and 150 in a fist.
    std::array<float, 4> curl{};
    float pinchGap = 0;   ///< Metres between the tips of thumb and index finger.
    float thumbGap = 0;   ///< Metres from the thumb's tip to the middle of the index finger.
    float thumbRise = 0;  ///< 1 when the thumb points straight up, -1 straight down.
    float handRise = 0;   ///< The same for the line from the wrist to the knuckles.
    float palmRise = 0;   ///< The same for the way the palm faces.

    static HandFeatures Measure(HandSide side, const HandJoints& joints);
};

}  // namespace Engine
