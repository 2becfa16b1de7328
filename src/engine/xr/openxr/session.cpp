/*
 * Creates the session with its two spaces, the floor and the head, and follows the state that the
 * runtime gives it. `HandleEvents` empties the event queue and passes each change of state to
 * `Enter`, which begins or ends the session to match. `Running`, `Focused` and `Exiting` answer
 * from what `Enter` last stored, so they are only as fresh as the last call of `HandleEvents`.
 */
#include "engine/xr/openxr/session.h"

#include "engine/system/log.h"
#include "engine/xr/device_state.h"

namespace Engine::OpenXr {
namespace {

Space ReferenceSpace(XrSession session, XrReferenceSpaceType type, XrPosef origin = IdentityPose) {
    const XrReferenceSpaceCreateInfo info{XR_TYPE_REFERENCE_SPACE_CREATE_INFO, nullptr, type,
                                          origin};
    return Space(Make<XrSpace>("xrCreateReferenceSpace", xrCreateReferenceSpace, session, &info));
}

/// A runtime that does not know the floor gets one a standing person's height below the eyes.
Space FloorSpace(XrSession session) {
    const auto types =
        Enumerate("xrEnumerateReferenceSpaces", XrReferenceSpaceType{},
                  [&](auto... to) { return xrEnumerateReferenceSpaces(session, to...); });
    if (std::ranges::count(types, XR_REFERENCE_SPACE_TYPE_STAGE) > 0) {
        return ReferenceSpace(session, XR_REFERENCE_SPACE_TYPE_STAGE);
    }
    // The local space starts near eye level, so its origin is moved down by the standing eye
    // height to stand in for the floor.
    return ReferenceSpace(session, XR_REFERENCE_SPACE_TYPE_LOCAL,
                          {IdentityPose.orientation, {0, -DeviceState::StandingEyeHeight, 0}});
}

}  // namespace

// Members are built in the order of their declaration, so the handle exists before the spaces that
// need it. Destruction runs the other way, spaces first.
Session::Session(const Instance& instance, GlContext& context)
    : instance(instance),
      handle(CreateSession(instance, context)),
      stage(FloorSpace(Handle())),
      head(ReferenceSpace(Handle(), XR_REFERENCE_SPACE_TYPE_VIEW)) {}

void Session::HandleEvents() {
    for (;;) {
        // A new buffer each time round, because the runtime overwrites the type that `xrPollEvent`
        // expects to find.
        XrEventDataBuffer event{XR_TYPE_EVENT_DATA_BUFFER};
        const XrResult result = xrPollEvent(instance.Handle(), &event);
        Check(result, "xrPollEvent");
        // An empty queue is a kind of success, so it passes `Check` and ends the loop here.
        if (result == XR_EVENT_UNAVAILABLE) return;
        if (event.type == XR_TYPE_EVENT_DATA_INSTANCE_LOSS_PENDING) {
            throw Error("the OpenXR runtime is shutting down");
        }
        if (event.type == XR_TYPE_EVENT_DATA_SESSION_STATE_CHANGED) {
            const void* changed = &event;
            Enter(static_cast<const XrEventDataSessionStateChanged*>(changed)->state);
        }
    }
}

void Session::Enter(XrSessionState next) {
    // `Focused` still reads the old state here and the new one after the assignment, which gives
    // one message for leaving focus and one for gaining it.
    if (Focused()) Log::Info("Headset: input goes elsewhere for now");
    state = next;
    if (Focused()) Log::Info("Headset: in focus");

    if (next == XR_SESSION_STATE_READY) {
        const XrSessionBeginInfo info{XR_TYPE_SESSION_BEGIN_INFO, nullptr,
                                      XR_VIEW_CONFIGURATION_TYPE_PRIMARY_STEREO};
        Check(xrBeginSession(Handle(), &info), "xrBeginSession");
        // Set only once the runtime has accepted the start, so a failed begin never counts as
        // running.
        running = true;
    } else if (next == XR_SESSION_STATE_STOPPING) {
        running = false;
        Check(xrEndSession(Handle()), "xrEndSession");
    } else if (next == XR_SESSION_STATE_LOSS_PENDING) {
        throw Error("the OpenXR runtime dropped the session");
    }
}

}  // namespace Engine::OpenXr
