/*
 * Copies one chosen pose out of the device state into the object's local pose.
 */
#include "engine/xr/tracked_pose.h"

#include "engine/scene/object.h"
#include "engine/xr/xr_input.h"

namespace Engine {

// Applied at once, so the object doesn't spend its first frame at a stale pose.
void TrackedPose::OnEnable() { Follow(Use<XrInput>().State()); }

void TrackedPose::Follow(const DeviceState& state) { GetObject().SetLocalPose(PoseIn(state)); }

// The reference points into `state`, so it is valid only as long as that is.
const Pose& TrackedPose::PoseIn(const DeviceState& state) const {
    switch (source) {
    case Source::Grip: return state.controllers[side].grip;
    case Source::Aim: return state.controllers[side].aim;
    case Source::Wrist: return state.hands[side].joints[HandJoint::Wrist];
    case Source::HandAim: return state.hands[side].aim;
    case Source::Hold:
        // Chosen anew on each call, so a change of input mode moves the object from grip to palm.
        return state.mode == InputMode::Hands ? state.hands[side].joints[HandJoint::Palm]
                                              : state.controllers[side].grip;
    case Source::Head: break;
    }
    return state.head;
}

}  // namespace Engine
