#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/xr/hand_joints.h"

namespace Engine {

/// One of the user's bare hands, seen from the world.
class TrackedHand final : public Component {
public:
    HandSide side = HandSide::Right;

    bool Connected() const;
    /// None while the hand is not connected. See `HandJoints` for a joint's axes.
    std::optional<Pose> JointPose(HandJoint joint) const;
};

}  // namespace Engine
