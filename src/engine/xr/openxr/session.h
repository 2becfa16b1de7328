#pragma once

#include "engine/xr/openxr/gl_binding.h"

namespace Engine::OpenXr {

/// A session, its spaces and its life cycle.
class Session {
public:
    Session(const Instance& instance, GlContext& context);

    XrSession Handle() const { return handle.get(); }
    XrSpace Stage() const { return stage.get(); }
    const Space& Head() const { return head; }

    /// Begins and ends the session as the runtime asks. Throws when it or the instance is lost.
    void HandleEvents();

    /// Between begin and end: frames are expected.
    bool Running() const { return running; }
    /// Input is ours, not the runtime's own menu's.
    bool Focused() const { return state == XR_SESSION_STATE_FOCUSED; }
    bool Exiting() const { return state == XR_SESSION_STATE_EXITING; }

private:
    void Enter(XrSessionState next);

    const Instance& instance;
    Owned<XrSession, xrDestroySession> handle;
    Space stage;
    Space head;
    XrSessionState state = XR_SESSION_STATE_UNKNOWN;
    bool running = false;
};

}  // namespace Engine::OpenXr
