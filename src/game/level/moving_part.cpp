/*
 * Computes a part's pose from the clock and its pose at rest, adding nothing up from frame to
 * frame, so no error builds up.
 */
#include "game/level/moving_part.h"

#include <cmath>

#include "engine/scene/object.h"
#include "engine/system/time.h"

namespace Game {

using namespace Engine;

Pose MovingPart::Offset(double seconds) const {
    if (period <= 0) return {};
    // With a period of 4 and a phase of 0.25, 9 seconds give 2.5 turns, hence 0.5: a spin of 360
    // stands at 180 degrees, and a swing passes through rest.
    const auto turn = static_cast<float>(std::fmod(seconds / period + phase, 1.0));
    if (motion == Motion::Spin) return {.rotation = AngleAxis(amount * turn, axis)};
    const float reach = amount * std::sin(2 * Pi * turn);
    if (motion == Motion::Swing) return {.rotation = AngleAxis(reach, axis)};
    return {.position = axis * reach};
}

void MovingPart::Awake() { rest = GetObject().LocalPose(); }

void MovingPart::Update() { GetObject().SetLocalPose(rest * Offset(Time::Now())); }

}  // namespace Game
