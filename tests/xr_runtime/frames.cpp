/*
 * Runs the per-frame calls of a session as a small state machine: xrWaitFrame moves it to Waited,
 * xrBeginFrame to Begun and xrEndFrame to Ended, and a begin or end out of turn is a fault. Each
 * call first goes through Running, which turns away dead, lost or stopped sessions. EndFrame
 * passes its layers to Show, which has Take check and read both eyes, and the result lands in the
 * global Submitted record that Shown returns.
 */
#include <epoxy/gl.h>

#include <fmt/format.h>

#include "pose_math.h"
#include "swapchain.h"

// The frame loop: wait, begin, draw, end. The end takes the pictures that the layers show.
namespace TestXr {
namespace {

// Integer division drops the fraction, giving 13,888,888 ns.
constexpr XrDuration Period = 1'000'000'000 / 72;
constexpr XrTime FirstDisplayTime = 1'000'000'000;
// The same 16 that xrGetSystemProperties reports as its layer limit; a seventeenth layer is
// refused.
constexpr std::uint32_t MostLayers = 16;

// On null, result holds the code that the caller must return. Loss is tested before the running
// flag, so a lost session reports its loss rather than a fault for not running.
Session* Running(XrSession handle, const char* call, XrResult& result) {
    Session* session = LiveSession(handle);
    result = XR_ERROR_HANDLE_INVALID;
    if (!session) return nullptr;
    result = LostResult(*session);
    if (XR_FAILED(result)) return nullptr;
    if (!session->running) {
        result = Fault(XR_ERROR_SESSION_NOT_RUNNING, std::string(call) + " while not running");
        return nullptr;
    }
    return session;
}

XrResult WaitFrame(XrSession handle, const XrFrameWaitInfo* info, XrFrameState* state) {
    XrResult result = XR_SUCCESS;
    Session* session = Running(handle, "xrWaitFrame", result);
    if (!session) return result;
    if ((info && !Typed(info, XR_TYPE_FRAME_WAIT_INFO)) || !Typed(state, XR_TYPE_FRAME_STATE)) {
        return Fault(XR_ERROR_VALIDATION_FAILURE, "xrWaitFrame: a malformed request");
    }
    if (session->frame == Session::Frame::Waited) {
        return Fault(XR_ERROR_CALL_ORDER_INVALID, "xrWaitFrame twice without xrBeginFrame");
    }
    // A displayTime of zero marks a session that has had no frame yet. The times run
    // 1,000,000,000, then 1,013,888,888, then 1,027,777,776, independent of the real clock, and
    // EndFrame demands the latest one back exactly.
    session->displayTime =
        session->displayTime == 0 ? FirstDisplayTime : session->displayTime + Period;
    state->predictedDisplayTime = session->displayTime;
    state->predictedDisplayPeriod = Period;
    const bool seen =
        session->state == XR_SESSION_STATE_VISIBLE || session->state == XR_SESSION_STATE_FOCUSED;
    state->shouldRender = seen ? XR_TRUE : XR_FALSE;
    session->frame = Session::Frame::Waited;
    return XR_SUCCESS;
}

XrResult BeginFrame(XrSession handle, const XrFrameBeginInfo* info) {
    XrResult result = XR_SUCCESS;
    Session* session = Running(handle, "xrBeginFrame", result);
    if (!session) return result;
    if (info && !Typed(info, XR_TYPE_FRAME_BEGIN_INFO)) {
        return Fault(XR_ERROR_VALIDATION_FAILURE, "xrBeginFrame: a malformed request");
    }
    if (session->frame != Session::Frame::Waited) {
        return Fault(XR_ERROR_CALL_ORDER_INVALID, "xrBeginFrame without xrWaitFrame");
    }
    session->frame = Session::Frame::Begun;
    session->Disturb();
    return XR_SUCCESS;
}

/// Checks one eye's view and reads its picture.
XrResult Take(const XrCompositionLayerProjectionView& view, const XrPosef& space, int eye,
              Submitted& shown) {
    const std::string which = eye == 0 ? "left" : "right";
    if (!Typed(&view, XR_TYPE_COMPOSITION_LAYER_PROJECTION_VIEW)) {
        return Fault(XR_ERROR_VALIDATION_FAILURE, "xrEndFrame: the " + which + " view is untyped");
    }
    if (!IsUnit(view.pose.orientation)) {
        const auto& q = view.pose.orientation;
        return Fault(XR_ERROR_POSE_INVALID,
                     fmt::format("xrEndFrame: the {} view turns by ({}, {}, {}, {}), not a unit "
                                 "quaternion",
                                 which, q.x, q.y, q.z, q.w));
    }
    const Swapchain* chain = Find<Swapchain>(view.subImage.swapchain);
    if (!chain) return Fault(XR_ERROR_HANDLE_INVALID, "xrEndFrame: no such swapchain");
    // A negative released means that no image has been handed back yet, so there is nothing to
    // read.
    if (chain->released < 0) {
        return Fault(XR_ERROR_LAYER_INVALID,
                     "xrEndFrame: the " + which + " image was never released");
    }
    // The rectangle may touch the far edge but not cross it: in an image 1000 wide, offset 500
    // with width 500 passes and offset 501 does not. Empty rectangles and array indexes other than
    // 0 are refused too.
    const auto& [offset, extent] = view.subImage.imageRect;
    if (offset.x < 0 || offset.y < 0 || extent.width <= 0 || extent.height <= 0 ||
        offset.x + extent.width > chain->size.width ||
        offset.y + extent.height > chain->size.height || view.subImage.imageArrayIndex != 0) {
        return Fault(
            XR_ERROR_SWAPCHAIN_RECT_INVALID,
            fmt::format("xrEndFrame: the {} rectangle {}x{} at {},{} leaves its {}x{} image", which,
                        extent.width, extent.height, offset.x, offset.y, chain->size.width,
                        chain->size.height));
    }
    shown.eyes[eye] = chain->Read(view.subImage.imageRect);
    // The view's pose is given in the layer's space; the product carries it into the stage.
    shown.poses[eye] = space * view.pose;
    return XR_SUCCESS;
}

XrResult Show(const XrCompositionLayerBaseHeader* header) {
    if (!header || header->type != XR_TYPE_COMPOSITION_LAYER_PROJECTION) {
        return Fault(XR_ERROR_LAYER_INVALID, "xrEndFrame: a layer that is not a projection");
    }
    const auto* layer = reinterpret_cast<const XrCompositionLayerProjection*>(header);
    XrPosef space = Identity;
    if (!LiveSpace(layer->space))
        return Fault(XR_ERROR_HANDLE_INVALID, "xrEndFrame: no such space");
    LocateInStage(layer->space, space);
    if (layer->viewCount != 2 || !layer->views) {
        return Fault(XR_ERROR_VALIDATION_FAILURE, "xrEndFrame: a projection without two views");
    }
    // Both eyes are filled in on a copy, so a fault in the right eye cannot leave a new left
    // picture beside an old right one. The frames count rises once per accepted layer, not per
    // xrEndFrame.
    Submitted shown = Global().shown;
    for (int eye = 0; eye < 2; ++eye) {
        if (const XrResult taken = Take(layer->views[eye], space, eye, shown); XR_FAILED(taken)) {
            return taken;
        }
    }
    ++shown.frames;
    Global().shown = std::move(shown);
    return XR_SUCCESS;
}

XrResult EndFrame(XrSession handle, const XrFrameEndInfo* info) {
    XrResult result = XR_SUCCESS;
    Session* session = Running(handle, "xrEndFrame", result);
    if (!session) return result;
    if (!Typed(info, XR_TYPE_FRAME_END_INFO) || (info->layerCount > 0 && !info->layers)) {
        return Fault(XR_ERROR_VALIDATION_FAILURE, "xrEndFrame: a malformed request");
    }
    if (session->frame != Session::Frame::Begun) {
        return Fault(XR_ERROR_CALL_ORDER_INVALID, "xrEndFrame without xrBeginFrame");
    }
    if (info->displayTime != session->displayTime) {
        return Fault(XR_ERROR_TIME_INVALID, "xrEndFrame: not the time that xrWaitFrame gave");
    }
    if (info->environmentBlendMode != XR_ENVIRONMENT_BLEND_MODE_OPAQUE) {
        return Fault(XR_ERROR_ENVIRONMENT_BLEND_MODE_UNSUPPORTED, "xrEndFrame: a blend mode");
    }
    if (info->layerCount > MostLayers) return Fault(XR_ERROR_LAYER_LIMIT_EXCEEDED, "xrEndFrame");
    // The glGetError below needs a current context, so this test comes first.
    if (!session->ContextCurrent()) {
        return Fault(XR_ERROR_GRAPHICS_DEVICE_INVALID,
                     "xrEndFrame without the session's GL context current");
    }
    // The pending error is recorded with XR_SUCCESS, so the frame goes on; 1282 is printed as
    // 0x502.
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        Fault(XR_SUCCESS, fmt::format("xrEndFrame: GL error {:#x} was left pending", error));
    }
    // Set before the layers are looked at, so a refused layer still closes the frame and the next
    // one starts with xrWaitFrame. The early return then skips Progress and the frame count.
    session->frame = Session::Frame::Ended;
    for (std::uint32_t i = 0; i < info->layerCount; ++i) {
        if (const XrResult shown = Show(info->layers[i]); XR_FAILED(shown)) return shown;
    }
    session->Progress();
    // The equality test fires at one count: with exitAfterFrames at 3 and the count starting from
    // 0, the third completed frame triggers the exit. Frames without layers count as well.
    if (++session->framesEnded == session->exitAfterFrames) session->LeaveForExit();
    session->Disturb();
    return XR_SUCCESS;
}

const std::array Calls{TEST_XR_CALL(WaitFrame), TEST_XR_CALL(BeginFrame), TEST_XR_CALL(EndFrame)};

}  // namespace

std::span<const Call> FrameCalls() { return Calls; }

}  // namespace TestXr
