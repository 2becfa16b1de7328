/*
 * Looks up one hand's tracking anew on each call and brings its joints from tracking space into
 * the world.
 */
#include "engine/interaction/tracked_hand.h"

#include "engine/xr/xr_input.h"

namespace Engine {

bool TrackedHand::Connected() const { return Use<XrInput>().Hand(side).tracked; }

std::optional<Pose> TrackedHand::JointPose(HandJoint joint) const {
    if (!Connected()) return std::nullopt;
    const XrInput& input = Use<XrInput>();
    return input.ToWorld(input.Hand(side).joints[joint]);
}

}  // namespace Engine
