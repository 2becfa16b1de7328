/*
 * Makes a tracker for each hand and turns the joints that the runtime finds into a `HandState`.
 * `Sample` has `Locate` fill the joints, then derives the aim from the index knuckle and an
 * estimated shoulder. All poses are in the space that the `Moment` names.
 */
#include "engine/xr/openxr/hand_trackers.h"

namespace Engine::OpenXr {
namespace {

static_assert(HandJointCount == XR_HAND_JOINT_COUNT_EXT);

/// From the shoulder through the knuckle: steadier than any finger, and unmoved by a pinch.
Pose ArmAim(HandSide side, const Pose& head, Vec3 knuckle) {
    constexpr PerHand<Vec3> ShoulderFromEyes{{-0.15f, -0.18f, -0.05f}, {0.15f, -0.18f, -0.05f}};
    // Only the head's yaw moves the shoulder, so a nod or a tilt leaves the aim alone.
    const Vec3 shoulder =
        head.position + Yaw(EulerAngles(head.rotation).y) * ShoulderFromEyes[side];
    return {knuckle, LookRotation(knuckle - shoulder)};
}

}  // namespace

HandTrackers::HandTrackers(const Instance& instance, XrSession session) {
    // Leaving here keeps `locate` and both trackers null, and `Sample` then reports each hand as
    // untracked.
    if (!instance.TracksHands()) return;
    const auto create = instance.Load<PFN_xrCreateHandTrackerEXT>("xrCreateHandTrackerEXT");
    const auto destroy = instance.Load<PFN_xrDestroyHandTrackerEXT>("xrDestroyHandTrackerEXT");
    locate = instance.Load<PFN_xrLocateHandJointsEXT>("xrLocateHandJointsEXT");

    constexpr PerHand<XrHandEXT> Hands{XR_HAND_LEFT_EXT, XR_HAND_RIGHT_EXT};
    for (const HandSide side : BothHands) {
        const XrHandTrackerCreateInfoEXT info{XR_TYPE_HAND_TRACKER_CREATE_INFO_EXT, nullptr,
                                              Hands[side], XR_HAND_JOINT_SET_DEFAULT_EXT};
        // The destroy function is loaded at run time too, so it is stored beside the handle as its
        // deleter.
        trackers[side] = {Make<XrHandTrackerEXT>("xrCreateHandTrackerEXT", create, session, &info),
                          destroy};
    }
}

void HandTrackers::Sample(const Moment& moment, const Pose& head, PerHand<HandState>& hands) const {
    for (const HandSide side : BothHands) {
        HandState& hand = hands[side];
        // The null test comes first, because `Locate` would call through a null pointer if there
        // were no trackers.
        hand.tracked = trackers[side] && Locate(moment, side, hand.joints);
        if (!hand.tracked) continue;
        hand.aim = ArmAim(side, head, hand.joints[HandJoint::IndexProximal].position);
    }
}

bool HandTrackers::Locate(const Moment& moment, HandSide side, HandJoints& joints) const {
    std::array<XrHandJointLocationEXT, HandJointCount> found{};
    XrHandJointLocationsEXT locations{XR_TYPE_HAND_JOINT_LOCATIONS_EXT, nullptr, XR_FALSE,
                                      found.size(), found.data()};
    const XrHandJointsLocateInfoEXT info{XR_TYPE_HAND_JOINTS_LOCATE_INFO_EXT, nullptr, moment.stage,
                                         moment.time};
    Check(locate(trackers[side].get(), &info, &locations), "xrLocateHandJointsEXT");
    // One joint without a valid position and rotation is enough to drop the whole hand. `joints`
    // then keeps what it held.
    if (locations.isActive != XR_TRUE ||
        !std::ranges::all_of(found, HoldsPose, &XrHandJointLocationEXT::locationFlags)) {
        return false;
    }
    // OpenXR's joints face the fingertips on both hands.
    std::ranges::transform(found, joints.poses.begin(), [side](const auto& joint) {
        return AlongBone(side, FromOpenXr(joint.pose));
    });
    return true;
}

}  // namespace Engine::OpenXr
