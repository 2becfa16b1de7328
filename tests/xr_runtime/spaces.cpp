/*
 * Makes spaces and answers where they and the eyes are, with the stage as the common ground. A
 * Space stands either on a reference type or on an action, plus a fixed offset; LocateInStage
 * turns it into a stage pose and flags. LocateSpace and LocateViews place both sides in the stage
 * and then express one in the other through Inverse(base) * pose. Poses are read from the device
 * as it is at the moment of the call, so the time passed in is checked but does not change the
 * answer.
 */
#include <fmt/format.h>

#include "pose_math.h"
#include "runtime.h"

namespace TestXr {
namespace {

// Given to the stage and local spaces, which are known and tracked whatever the device reports.
constexpr XrSpaceLocationFlags Known =
    XR_SPACE_LOCATION_ORIENTATION_VALID_BIT | XR_SPACE_LOCATION_POSITION_VALID_BIT |
    XR_SPACE_LOCATION_ORIENTATION_TRACKED_BIT | XR_SPACE_LOCATION_POSITION_TRACKED_BIT;

// Which kind it is depends on `action`: if that is null, `type` counts, otherwise `action` and
// `hand` do. The session is referred to, not owned.
struct Space : Object {
    Session* session = nullptr;
    XrReferenceSpaceType type{};  ///< Unless it follows an action.
    XrAction action = XR_NULL_HANDLE;
    XrPath hand = XR_NULL_PATH;
    XrPosef offset = Identity;
};

// Refuses an orientation that would scale what it rotates. The all-zero quaternion of a zeroed
// structure has length 0, which is 1 away from unit length and far beyond the tolerance of 0.001,
// so it fails here.
XrResult CheckOffset(const XrPosef& offset, const char* call) {
    if (IsUnit(offset.orientation)) return XR_SUCCESS;
    const auto& q = offset.orientation;
    return Fault(XR_ERROR_POSE_INVALID, fmt::format("{}: ({}, {}, {}, {}) is not a unit quaternion",
                                                    call, q.x, q.y, q.z, q.w));
}

XrResult EnumerateReferenceSpaces(XrSession handle, std::uint32_t capacity, std::uint32_t* count,
                                  XrReferenceSpaceType* types) {
    if (!LiveSession(handle)) return XR_ERROR_HANDLE_INVALID;
    constexpr std::array Types{XR_REFERENCE_SPACE_TYPE_VIEW, XR_REFERENCE_SPACE_TYPE_LOCAL,
                               XR_REFERENCE_SPACE_TYPE_STAGE};
    return List(capacity, count, types, std::span<const XrReferenceSpaceType>(Types));
}

XrResult CreateReferenceSpace(XrSession handle, const XrReferenceSpaceCreateInfo* info,
                              XrSpace* made) {
    Session* session = LiveSession(handle);
    if (!session) return XR_ERROR_HANDLE_INVALID;
    if (const XrResult lost = LostResult(*session); XR_FAILED(lost)) return lost;
    if (!Typed(info, XR_TYPE_REFERENCE_SPACE_CREATE_INFO) || !made) {
        return Fault(XR_ERROR_VALIDATION_FAILURE, "xrCreateReferenceSpace: a malformed request");
    }
    // Relies on VIEW, LOCAL and STAGE being the consecutive values 1 to 3. Types that extensions
    // add lie outside this range and are refused without being kept as a breach.
    if (info->referenceSpaceType < XR_REFERENCE_SPACE_TYPE_VIEW ||
        info->referenceSpaceType > XR_REFERENCE_SPACE_TYPE_STAGE) {
        return XR_ERROR_REFERENCE_SPACE_UNSUPPORTED;
    }
    if (const XrResult bad = CheckOffset(info->poseInReferenceSpace, "xrCreateReferenceSpace");
        XR_FAILED(bad)) {
        return bad;
    }
    auto* space = new Space;
    space->session = session;
    space->type = info->referenceSpaceType;
    space->offset = info->poseInReferenceSpace;
    *made = HandleOf<XrSpace>(space);
    return XR_SUCCESS;
}

XrResult CreateActionSpace(XrSession handle, const XrActionSpaceCreateInfo* info, XrSpace* made) {
    Session* session = LiveSession(handle);
    if (!session) return XR_ERROR_HANDLE_INVALID;
    if (const XrResult lost = LostResult(*session); XR_FAILED(lost)) return lost;
    if (!Typed(info, XR_TYPE_ACTION_SPACE_CREATE_INFO) || !made || !Lookup(info->action)) {
        return Fault(XR_ERROR_VALIDATION_FAILURE, "xrCreateActionSpace: a malformed request");
    }
    if (const XrResult bad = CheckOffset(info->poseInActionSpace, "xrCreateActionSpace");
        XR_FAILED(bad)) {
        return bad;
    }
    auto* space = new Space;
    space->session = session;
    space->action = info->action;
    space->hand = info->subactionPath;
    space->offset = info->poseInActionSpace;
    *made = HandleOf<XrSpace>(space);
    return XR_SUCCESS;
}

XrResult DestroySpace(XrSpace handle) {
    // Loss is not checked, so spaces can still be cleaned up after their session is lost.
    Space* space = Find<Space>(handle);
    if (!space) return Fault(XR_ERROR_HANDLE_INVALID, "xrDestroySpace: no such space");
    delete space;
    return XR_SUCCESS;
}

XrResult LocateSpace(XrSpace handle, XrSpace base, XrTime time, XrSpaceLocation* location) {
    Space* space = Find<Space>(handle);
    if (!space || !Find<Space>(base)) return Fault(XR_ERROR_HANDLE_INVALID, "xrLocateSpace");
    if (const XrResult lost = LostResult(*space->session); XR_FAILED(lost)) return lost;
    if (time <= 0) return Fault(XR_ERROR_TIME_INVALID, "xrLocateSpace: a time before any frame");
    if (!Typed(location, XR_TYPE_SPACE_LOCATION)) {
        return Fault(XR_ERROR_VALIDATION_FAILURE, "xrLocateSpace: a malformed request");
    }
    XrPosef found = Identity, from = Identity;
    // A flag survives only if both spaces have it: a controller that is not located, against a
    // tracked stage, gives 0. LocateInStage does not check its handle, which is why both were
    // looked up above.
    location->locationFlags = LocateInStage(handle, found) & LocateInStage(base, from);
    // Takes the pose from the stage into the base: unturned, a space at x = 3 seen from a base at
    // x = 1 is at x = 2. With no flags the program still gets a pose with a unit rotation.
    location->pose = location->locationFlags == 0 ? Identity : Inverse(from) * found;
    return XR_SUCCESS;
}

XrResult LocateViews(XrSession handle, const XrViewLocateInfo* info, XrViewState* state,
                     std::uint32_t capacity, std::uint32_t* count, XrView* views) {
    Session* session = LiveSession(handle);
    if (!session) return XR_ERROR_HANDLE_INVALID;
    if (const XrResult lost = LostResult(*session); XR_FAILED(lost)) return lost;
    if (!Typed(info, XR_TYPE_VIEW_LOCATE_INFO) || !Typed(state, XR_TYPE_VIEW_STATE) ||
        !Find<Space>(info->space)) {
        return Fault(XR_ERROR_VALIDATION_FAILURE, "xrLocateViews: a malformed request");
    }
    if (info->viewConfigurationType != XR_VIEW_CONFIGURATION_TYPE_PRIMARY_STEREO) {
        return XR_ERROR_VIEW_CONFIGURATION_TYPE_UNSUPPORTED;
    }
    if (info->displayTime <= 0) return Fault(XR_ERROR_TIME_INVALID, "xrLocateViews: no time");
    // The types must be checked before List copies over the views, since the copies bring their
    // own type. When only the length is asked for, capacity is 0 and nothing is read; a null array
    // with a capacity is left for List to report.
    for (std::uint32_t i = 0; i < capacity && views; ++i) {
        if (!Typed(&views[i], XR_TYPE_VIEW)) {
            return Fault(XR_ERROR_VALIDATION_FAILURE, "xrLocateViews: an untyped view");
        }
    }
    XrPosef base = Identity;
    // Location flags can serve as view flags because OpenXR gives the valid and tracked bits the
    // same values in both. The eyes follow the head, so its flags limit the result even when the
    // base is fully known.
    state->viewStateFlags = LocateInStage(info->space, base) & Global().device.headFlags;
    std::array<XrView, 2> found{};
    for (int eye = 0; eye < 2; ++eye) {
        found[eye] = {XR_TYPE_VIEW, nullptr, Inverse(base) * EyeInStage(eye), Global().device.fov};
    }
    return List(capacity, count, views, std::span<const XrView>(found));
}

const std::array Calls{
    TEST_XR_CALL(EnumerateReferenceSpaces),
    TEST_XR_CALL(CreateReferenceSpace),
    TEST_XR_CALL(CreateActionSpace),
    TEST_XR_CALL(DestroySpace),
    TEST_XR_CALL(LocateSpace),
    TEST_XR_CALL(LocateViews),
};

}  // namespace

bool LiveSpace(XrSpace handle) { return Find<Space>(handle) != nullptr; }

// The handle must be that of a live Space, as the result of Find is used unchecked; the callers
// here test it first.
XrSpaceLocationFlags LocateInStage(XrSpace handle, XrPosef& pose) {
    const Space& space = *Find<Space>(handle);
    const Device& device = Global().device;
    XrPosef origin = Identity;
    XrSpaceLocationFlags flags = Known;
    // Asked first, because an action space leaves `type` at its zero value. LOCAL and STAGE take
    // neither branch and keep the identity, so the two share one origin.
    if (space.action != XR_NULL_HANDLE) {
        flags = LocateAction(*space.session, space.action, space.hand, origin);
    } else if (space.type == XR_REFERENCE_SPACE_TYPE_VIEW) {
        origin = device.head;
        flags = device.headFlags;
    }
    // The offset is given in the origin's own axes, so the origin goes on the left: swapped, a
    // turned head would not carry its offset round with it.
    pose = origin * space.offset;
    return flags;
}

XrPosef EyeInStage(int eye) {
    const Device& device = Global().device;
    // Half the distance to each side of the head: at 0.064 the left eye sits at x = -0.032 and the
    // right at 0.032. The product with the head's pose turns this offset as the head turns.
    const float side = eye == 0 ? -0.5f : 0.5f;
    return device.head * XrPosef{Identity.orientation, {side * device.eyeDistance, 0, 0}};
}

std::span<const Call> SpaceCalls() { return Calls; }

}  // namespace TestXr
