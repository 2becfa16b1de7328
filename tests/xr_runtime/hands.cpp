/*
 * Implements the hand tracking extension over the test device: a tracker ties a session to one
 * side, and locating reads that side's joints from Global().device and expresses them in the space
 * the caller chose. Trackers are made only on instances that enabled the extension. Each one lives
 * on the heap behind its handle, and destroying the handle deletes it.
 */
#include "pose_math.h"
#include "runtime.h"

namespace TestXr {
namespace {

// Deriving from Object enters the tracker in the live set on construction and removes it on
// deletion. The session is borrowed: deleting the tracker leaves it alone.
struct HandTracker : Object {
    Session* session = nullptr;
    int side = 0;
};

constexpr float JointRadius = 0.01f;

XrResult CreateHandTrackerEXT(XrSession handle, const XrHandTrackerCreateInfoEXT* info,
                              XrHandTrackerEXT* made) {
    Session* session = LiveSession(handle);
    if (!session) return XR_ERROR_HANDLE_INVALID;
    if (const XrResult lost = LostResult(*session); XR_FAILED(lost)) return lost;
    if (!session->instance->tracksHands) {
        return Fault(XR_ERROR_FUNCTION_UNSUPPORTED, "xrCreateHandTrackerEXT: not enabled");
    }
    if (!Typed(info, XR_TYPE_HAND_TRACKER_CREATE_INFO_EXT) || !made ||
        (info->hand != XR_HAND_LEFT_EXT && info->hand != XR_HAND_RIGHT_EXT) ||
        info->handJointSet != XR_HAND_JOINT_SET_DEFAULT_EXT) {
        return Fault(XR_ERROR_VALIDATION_FAILURE, "xrCreateHandTrackerEXT: a malformed request");
    }
    auto* tracker = new HandTracker;
    tracker->session = session;
    tracker->side = info->hand == XR_HAND_LEFT_EXT ? Left : Right;
    *made = HandleOf<XrHandTrackerEXT>(tracker);
    return XR_SUCCESS;
}

XrResult DestroyHandTrackerEXT(XrHandTrackerEXT handle) {
    HandTracker* tracker = Find<HandTracker>(handle);
    if (!tracker) return Fault(XR_ERROR_HANDLE_INVALID, "xrDestroyHandTrackerEXT");
    delete tracker;
    return XR_SUCCESS;
}

XrResult LocateHandJointsEXT(XrHandTrackerEXT handle, const XrHandJointsLocateInfoEXT* info,
                             XrHandJointLocationsEXT* locations) {
    HandTracker* tracker = Find<HandTracker>(handle);
    if (!tracker) return Fault(XR_ERROR_HANDLE_INVALID, "xrLocateHandJointsEXT");
    if (const XrResult lost = LostResult(*tracker->session); XR_FAILED(lost)) return lost;
    if (!Typed(info, XR_TYPE_HAND_JOINTS_LOCATE_INFO_EXT) || !LiveSpace(info->baseSpace) ||
        !Typed(locations, XR_TYPE_HAND_JOINT_LOCATIONS_EXT) ||
        locations->jointCount != XR_HAND_JOINT_COUNT_EXT || !locations->jointLocations) {
        return Fault(XR_ERROR_VALIDATION_FAILURE, "xrLocateHandJointsEXT: a malformed request");
    }
    // The time is only checked for being positive; the joints come from the device as it is set
    // now.
    if (info->time <= 0) return Fault(XR_ERROR_TIME_INVALID, "xrLocateHandJointsEXT: no time");
    const Hand& hand = Global().device.hands[tracker->side];
    XrPosef base = Identity;
    // The hand counts as seen only with its joints tracked, a base space that can be located and a
    // focused session. Otherwise the call still succeeds, with isActive false and no flags set.
    const bool seen = hand.jointsTracked && LocateInStage(info->baseSpace, base) != 0 &&
                      tracker->session->state == XR_SESSION_STATE_FOCUSED;
    locations->isActive = seen ? XR_TRUE : XR_FALSE;
    const XrSpaceLocationFlags flags = seen ? XR_SPACE_LOCATION_ORIENTATION_VALID_BIT |
                                                  XR_SPACE_LOCATION_POSITION_VALID_BIT |
                                                  XR_SPACE_LOCATION_ORIENTATION_TRACKED_BIT |
                                                  XR_SPACE_LOCATION_POSITION_TRACKED_BIT
                                            : 0;
    // The joints are stage poses, so the inverse of the base brings them into the caller's space:
    // with an unturned base at x = 1, a joint at x = 1.5 comes out at 0.5. The jointCount check
    // above keeps this loop within the array size that the caller declared.
    for (std::size_t joint = 0; joint < XR_HAND_JOINT_COUNT_EXT; ++joint) {
        locations->jointLocations[joint] = {
            flags, seen ? Inverse(base) * hand.joints[joint] : Identity, JointRadius};
    }
    return XR_SUCCESS;
}

const std::array Calls{
    TEST_XR_CALL(CreateHandTrackerEXT),
    TEST_XR_CALL(DestroyHandTrackerEXT),
    TEST_XR_CALL(LocateHandJointsEXT),
};

}  // namespace

std::span<const Call> HandCalls() { return Calls; }

}  // namespace TestXr
