/*
 * Runs the life of a session: creation with a GLX or EGL binding, begin, end, exit, loss and
 * destruction. Each change of state goes through Session::Enter, which sets the state, logs it in
 * Global() and queues an event on the instance, so the three agree. The program's calls and the
 * headset's side (Progress, FollowWearer, RequestExit, LoseSession) drive the same state, and the
 * running, exitRequested and lost flags decide which steps are still open. Live sessions are
 * listed in Sessions(), which CreateSession fills and DestroySession empties.
 */
#include <epoxy/egl.h>
#include <epoxy/glx.h>

#define XR_USE_GRAPHICS_API_OPENGL
#define XR_USE_PLATFORM_XLIB
#define XR_USE_PLATFORM_EGL
#include <openxr/openxr_platform.h>

#include <cstdlib>

#include "runtime.h"

namespace TestXr {
namespace {

// Holds bare pointers that own nothing: DestroySession must take a session out before it deletes
// it, or the loops over this list would follow a dangling pointer.
std::vector<Session*>& Sessions() {
    static std::vector<Session*> sessions;
    return sessions;
}

/// Reads the graphics binding from the chain of a session's create info.
XrResult Bind(const Instance& instance, const void* chain, Session& session) {
    // Structures of other types are passed over. The first binding of either kind settles the
    // matter: if its extension is not enabled or a field is null, the break leaves the loop for
    // the fault below, and later bindings are not tried.
    for (auto* next = static_cast<const XrBaseInStructure*>(chain); next; next = next->next) {
        if (next->type == XR_TYPE_GRAPHICS_BINDING_OPENGL_XLIB_KHR) {
            const auto* glx = reinterpret_cast<const XrGraphicsBindingOpenGLXlibKHR*>(next);
            if (!instance.Has(XR_KHR_OPENGL_ENABLE_EXTENSION_NAME)) break;
            if (!glx->xDisplay || !glx->glxContext || !glx->glxFBConfig) break;
            session.api = Session::Api::Glx;
            session.display = glx->xDisplay;
            session.context = glx->glxContext;
            return XR_SUCCESS;
        }
        if (next->type == XR_TYPE_GRAPHICS_BINDING_EGL_MNDX) {
            const auto* egl = reinterpret_cast<const XrGraphicsBindingEGLMNDX*>(next);
            if (!instance.Has(EglExtension)) break;
            if (!egl->display || !egl->context || !egl->getProcAddress) break;
            session.api = Session::Api::Egl;
            session.display = egl->display;
            session.context = egl->context;
            return XR_SUCCESS;
        }
    }
    return Fault(XR_ERROR_GRAPHICS_DEVICE_INVALID,
                 "xrCreateSession: no usable graphics binding for the enabled extensions");
}

XrResult CreateSession(XrInstance handle, const XrSessionCreateInfo* info, XrSession* made) {
    Instance* instance = LiveInstance(handle);
    if (!instance) return Fault(XR_ERROR_HANDLE_INVALID, "xrCreateSession: no such instance");
    if (instance->lost) return XR_ERROR_INSTANCE_LOST;
    if (!Typed(info, XR_TYPE_SESSION_CREATE_INFO) || !made) {
        return Fault(XR_ERROR_VALIDATION_FAILURE, "xrCreateSession: a malformed request");
    }
    // The flag is kept on the instance, so one query of the requirements serves later sessions of
    // that instance as well.
    if (!instance->askedGlRequirements) {
        return Fault(XR_ERROR_GRAPHICS_REQUIREMENTS_CALL_MISSING,
                     "xrCreateSession before xrGetOpenGLGraphicsRequirementsKHR");
    }
    if (SessionOf(*instance)) {
        return Fault(XR_ERROR_LIMIT_REACHED, "xrCreateSession: a second session");
    }
    auto session = std::make_unique<Session>();
    session->instance = instance;
    if (const char* frames = std::getenv("TEST_XR_EXIT_AFTER_FRAMES")) {
        // Text that is not a number gives 0, which means never, the same as leaving the variable
        // unset.
        session->exitAfterFrames = std::atoi(frames);
    }
    // Until release() the session belongs to the unique_ptr and is in no list, so a failed binding
    // frees it without a trace.
    if (const XrResult bound = Bind(*instance, info->next, *session); XR_FAILED(bound)) {
        return bound;
    }
    Session* kept = session.release();
    // Listed and handed out before the first Enter, as the events queued there already carry this
    // handle.
    Sessions().push_back(kept);
    *made = HandleOf<XrSession>(kept);
    // Both events are queued at once, so the program can read IDLE and then READY and begin
    // without any frame call in between.
    kept->Enter(XR_SESSION_STATE_IDLE);
    kept->Enter(XR_SESSION_STATE_READY);
    return XR_SUCCESS;
}

// There is no check for loss here: a lost session can still be destroyed, which makes room for a
// new one on an instance that is not lost itself.
XrResult DestroySession(XrSession handle) {
    Session* session = Find<Session>(handle);
    if (!session) return Fault(XR_ERROR_HANDLE_INVALID, "xrDestroySession: no such session");
    std::erase(Sessions(), session);
    delete session;
    return XR_SUCCESS;
}

XrResult BeginSession(XrSession handle, const XrSessionBeginInfo* info) {
    Session* session = LiveSession(handle);
    if (!session) return XR_ERROR_HANDLE_INVALID;
    if (const XrResult lost = LostResult(*session); XR_FAILED(lost)) return lost;
    if (!Typed(info, XR_TYPE_SESSION_BEGIN_INFO) ||
        info->primaryViewConfigurationType != XR_VIEW_CONFIGURATION_TYPE_PRIMARY_STEREO) {
        return Fault(XR_ERROR_VALIDATION_FAILURE, "xrBeginSession: a malformed request");
    }
    // Must come before the check of the state: beginning leaves the state at READY until Progress
    // moves it, so a second begin at that point would pass the check below.
    if (session->running) return Fault(XR_ERROR_SESSION_RUNNING, "xrBeginSession twice");
    if (session->state != XR_SESSION_STATE_READY) {
        return Fault(XR_ERROR_SESSION_NOT_READY, "xrBeginSession before the session is ready");
    }
    session->running = true;
    session->Disturb();
    return XR_SUCCESS;
}

XrResult EndSession(XrSession handle) {
    Session* session = LiveSession(handle);
    if (!session) return XR_ERROR_HANDLE_INVALID;
    if (const XrResult lost = LostResult(*session); XR_FAILED(lost)) return lost;
    if (!session->running) return Fault(XR_ERROR_SESSION_NOT_RUNNING, "xrEndSession: not begun");
    if (session->state != XR_SESSION_STATE_STOPPING) {
        return Fault(XR_ERROR_SESSION_NOT_STOPPING, "xrEndSession before the session stops");
    }
    session->running = false;
    // A frame that was waited for or begun but not ended is dropped, so that the next run starts
    // with a clean frame order.
    session->frame = Session::Frame::Ended;
    session->Enter(XR_SESSION_STATE_IDLE);
    // IDLE comes first in either case. Without a request to exit the session rests there, and
    // FollowWearer can make it READY again.
    if (session->exitRequested) session->Enter(XR_SESSION_STATE_EXITING);
    session->Disturb();
    return XR_SUCCESS;
}

XrResult RequestExitSession(XrSession handle) {
    Session* session = LiveSession(handle);
    if (!session) return XR_ERROR_HANDLE_INVALID;
    if (const XrResult lost = LostResult(*session); XR_FAILED(lost)) return lost;
    // Returned without Fault, so asking to exit a session that is not running is not kept as a
    // breach.
    if (!session->running) return XR_ERROR_SESSION_NOT_RUNNING;
    session->LeaveForExit();
    return XR_SUCCESS;
}

const std::array Calls{
    TEST_XR_CALL(CreateSession), TEST_XR_CALL(DestroySession),     TEST_XR_CALL(BeginSession),
    TEST_XR_CALL(EndSession),    TEST_XR_CALL(RequestExitSession),
};

}  // namespace

// The state is set before the event is posted, so the session is already in `next` when the
// program reads of it. The event's time is displayTime, which is 0 at first.
void Session::Enter(XrSessionState next) {
    state = next;
    Global().states.push_back(next);
    const XrEventDataSessionStateChanged event{XR_TYPE_EVENT_DATA_SESSION_STATE_CHANGED, nullptr,
                                               HandleOf<XrSession>(this), next, displayTime};
    instance->Post(&event, sizeof event);
}

// With focus, three calls take a running session from READY through SYNCHRONIZED and VISIBLE to
// FOCUSED; without it the session stays at VISIBLE. STOPPING is left alone, since the way on from
// there is the program's xrEndSession.
void Session::Progress() {
    if (!running || exitRequested || lost) return;
    const bool focus = Global().device.focus;
    switch (state) {
    case XR_SESSION_STATE_READY: Enter(XR_SESSION_STATE_SYNCHRONIZED); break;
    case XR_SESSION_STATE_SYNCHRONIZED: Enter(XR_SESSION_STATE_VISIBLE); break;
    case XR_SESSION_STATE_VISIBLE:
        if (focus) Enter(XR_SESSION_STATE_FOCUSED);
        break;
    case XR_SESSION_STATE_FOCUSED:
        if (!focus) Enter(XR_SESSION_STATE_VISIBLE);
        break;
    default: break;
    }
}

void Session::LeaveForExit() {
    // Set before anything else, because EndSession reads it to go on to EXITING, and Progress and
    // FollowWearer hold still once it is set.
    exitRequested = true;
    if (!running) {
        // An idle session has nothing to end, so it can exit at once.
        if (state == XR_SESSION_STATE_IDLE) Enter(XR_SESSION_STATE_EXITING);
        return;
    }
    Stop();
}

// Taking the headset off leads a running session to STOPPING; the program must then end it to
// reach IDLE. Putting it on again gives READY from IDLE, so a session that is still stopping waits
// until it has been ended.
void Session::FollowWearer() {
    if (lost || exitRequested) return;
    const bool worn = Global().device.worn;
    if (!worn && running && state != XR_SESSION_STATE_STOPPING) Stop();
    if (worn && !running && state == XR_SESSION_STATE_IDLE) Enter(XR_SESSION_STATE_READY);
}

// Each test sees the state that the one before it left, so the order matters: FOCUSED yields the
// events VISIBLE, SYNCHRONIZED and STOPPING in one call. READY passes through SYNCHRONIZED as
// well, and from IDLE or STOPPING nothing happens.
void Session::Stop() {
    if (state == XR_SESSION_STATE_FOCUSED) Enter(XR_SESSION_STATE_VISIBLE);
    if (state == XR_SESSION_STATE_VISIBLE || state == XR_SESSION_STATE_READY) {
        Enter(XR_SESSION_STATE_SYNCHRONIZED);
    }
    if (state == XR_SESSION_STATE_SYNCHRONIZED) Enter(XR_SESSION_STATE_STOPPING);
}

bool Session::ContextCurrent() const {
    if (api == Api::Glx) return glXGetCurrentContext() == static_cast<GLXContext>(context);
    return eglGetCurrentContext() == static_cast<EGLContext>(context);
}

void Session::Disturb() const {
    // With another context current, the error and the switch below would strike a context that is
    // not the session's.
    if (!ContextCurrent()) return;
    constexpr GLenum NoSuchCapability = 0xFFFF;
    // An unknown capability raises GL_INVALID_ENUM, which stays in the context until glGetError
    // reads it. It has to be raised before the context is released, as GL calls need a current
    // one.
    glEnable(NoSuchCapability);
    if (api == Api::Glx) {
        glXMakeCurrent(static_cast<Display*>(display), None, nullptr);
    } else {
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
}

// Keeps the breach itself, so callers that get null return XR_ERROR_HANDLE_INVALID without a Fault
// of their own.
Session* LiveSession(XrSession handle) {
    Session* session = Find<Session>(handle);
    if (!session) Fault(XR_ERROR_HANDLE_INVALID, "a call on a session that does not exist");
    return session;
}

Session* SessionOf(const Instance& instance) {
    const auto found = std::ranges::find(Sessions(), &instance, &Session::instance);
    return found == Sessions().end() ? nullptr : *found;
}

// The instance's loss outranks the session's: if both are lost, the caller gets
// XR_ERROR_INSTANCE_LOST.
XrResult LostResult(const Session& session) {
    if (session.instance->lost) return XR_ERROR_INSTANCE_LOST;
    return session.lost ? XR_ERROR_SESSION_LOST : XR_SUCCESS;
}

void RequestExit() {
    for (Session* session : Sessions()) session->LeaveForExit();
}

void LoseSession() {
    for (Session* session : Sessions()) {
        // The program learns of the loss from this event, and from the next line on through
        // XR_ERROR_SESSION_LOST from the calls that ask LostResult.
        session->Enter(XR_SESSION_STATE_LOSS_PENDING);
        session->lost = true;
    }
}

// The session's own state and lost flag stay as they are; LostResult finds the loss through the
// instance.
void LoseInstance() {
    for (Session* session : Sessions()) {
        const XrEventDataInstanceLossPending event{XR_TYPE_EVENT_DATA_INSTANCE_LOSS_PENDING,
                                                   nullptr, session->displayTime};
        session->instance->Post(&event, sizeof event);
        session->instance->lost = true;
    }
}

std::span<const Call> SessionCalls() { return Calls; }

}  // namespace TestXr
