/*
 * Drives an OpenXR session one frame at a time. `Sample` handles the runtime's events, waits for
 * and begins a frame, then reads head, controllers and hands for the moment at which that frame
 * will be seen. `Present` draws the eyes if the runtime wants them and ends the frame. The two
 * share `frame`, which is filled when a frame begins and emptied when it is presented, so
 * `Present` does nothing if none was begun. A standard exception from either one destroys the
 * link, and from then on nothing is reported as tracked.
 */
#include "engine/xr/headset_device.h"

#include <chrono>
#include <optional>
#include <thread>

#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/system/log.h"
#include "engine/system/time.h"
#include "engine/xr/openxr/controllers.h"
#include "engine/xr/openxr/eyes.h"
#include "engine/xr/openxr/hand_trackers.h"
#include "engine/xr/tracking_space.h"

namespace Engine {

using OpenXr::Check;

namespace {

// Only the flags are cleared: poses, buttons and sticks keep what they last held.
void DropHandsAndControllers(DeviceState& state) {
    for (const HandSide side : BothHands) {
        state.controllers[side].connected = false;
        state.hands[side].tracked = false;
    }
}

void SetHeadTracked(DeviceState& state, bool tracked) {
    if (state.headTracked && !tracked) Log::Info("Headset: tracking lost");
    state.headTracked = tracked;
}

}  // namespace

/// Everything that is held of the runtime, in the order in which it must be made.
class HeadsetDevice::Link {
public:
    Link() {
        OpenXr::RestoreContext(*context);
        Log::Info("Headset: {}", instance.HeadsetName());
    }

    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    /// The swapchains' textures are deleted in our context, whatever the last call left current.
    ~Link() { OpenXr::RestoreContext(*context); }

    void Sample(DeviceState& state) {
        session.HandleEvents();
        // Beginning and ending a session may leave another context current.
        OpenXr::RestoreContext(*context);
        if (session.Exiting()) World::Current().RequestQuit();
        // Returning from here begins no frame, so the next `Present` has none to end.
        if (!session.Running()) {
            // Nothing else paces the frames meanwhile.
            constexpr std::chrono::milliseconds IdleFrame{10};
            std::this_thread::sleep_for(IdleFrame);
            state.headTracked = false;
            return DropHandsAndControllers(state);
        }

        // Must come first, because the wait fills in `predictedDisplayTime`, for which the poses
        // below are located.
        BeginFrame();
        const OpenXr::Moment moment{session.Stage(), frame->predictedDisplayTime};
        SetHeadTracked(state, moment.Locate(session.Head(), state.head));
        // Without focus the head is still followed and the frame can still be drawn, but input is
        // dropped and `mode` stays as it was.
        if (!session.Focused()) return DropHandsAndControllers(state);
        controllers.Sample(moment, state.controllers);
        hands.Sample(moment, state.head, state.hands);
        state.mode = ChooseMode(state);
    }

    void Present() {
        if (!frame) return;
        const XrFrameState shown = *std::exchange(frame, std::nullopt);
        // A frame that was begun has to be ended even if nothing is drawn. `layer` is then null
        // and the layer count 0, so the runtime shows no layer of ours.
        const auto* layer = shown.shouldRender == XR_TRUE ? DrawEyes(shown) : nullptr;
        const XrFrameEndInfo info{
            XR_TYPE_FRAME_END_INFO,           nullptr,         shown.predictedDisplayTime,
            XR_ENVIRONMENT_BLEND_MODE_OPAQUE, layer ? 1U : 0U, &layer};
        Check(xrEndFrame(session.Handle(), &info), "xrEndFrame");
        OpenXr::RestoreContext(*context);
    }

private:
    void BeginFrame() {
        const XrFrameWaitInfo wait{XR_TYPE_FRAME_WAIT_INFO};
        const XrFrameBeginInfo begin{XR_TYPE_FRAME_BEGIN_INFO};
        frame = XrFrameState{XR_TYPE_FRAME_STATE};
        Check(xrWaitFrame(session.Handle(), &wait, &*frame), "xrWaitFrame");
        // Taken after the wait, so that the time spent blocked there does not count as work in
        // `AdaptResolution`.
        begun = std::chrono::steady_clock::now();
        Check(xrBeginFrame(session.Handle(), &begin), "xrBeginFrame");
        OpenXr::RestoreContext(*context);
    }

    /// Some runtimes report hands around controllers, and others controllers for bare hands.
    InputMode ChooseMode(const DeviceState& state) const {
        // The order decides. A tracked controller with a stick beats tracked hands, tracked hands
        // beat a controller without one, and if nothing is tracked the last mode stays.
        if (controllers.StickInHand()) return InputMode::Controllers;
        if (state.hands.left.tracked || state.hands.right.tracked) return InputMode::Hands;
        const bool held = state.controllers.left.tracked || state.controllers.right.tracked;
        return held ? InputMode::Controllers : state.mode;
    }

    const XrCompositionLayerBaseHeader* DrawEyes(const XrFrameState& shown) {
        Renderer& renderer = Use<Renderer>();
        OpenXr::Eyes::Views views;
        if (!eyes.Acquire(shown.predictedDisplayTime, renderer.resolution, views)) return nullptr;
        OpenXr::RestoreContext(*context);
        const Pose space = TrackingSpace::WorldPose();
        // The runtime gives eye poses in tracking space, and the renderer needs them in the world.
        // Only this copy is moved: the layer keeps the poses that the runtime gave.
        for (EyeView& eye : views) eye.view.pose = space * eye.view.pose;
        renderer.DrawEyes(Camera::Main(), views);
        const auto* layer = eyes.Release();
        AdaptResolution(renderer.resolution, shown);
        return layer;
    }

    /// The runtime stretches a frame to its period, so only a missed one shows its whole length.
    void AdaptResolution(Resolution& resolution, const XrFrameState& shown) const {
        using Seconds = std::chrono::duration<float>;
        // At 90 Hz the period is 11.1 ms and the limit 16.7 ms. A frame of 22.2 ms counts as
        // missed and is passed on whole; for one of 12 ms the time since `begun` is used instead.
        constexpr float Missed = 1.5f;
        const float period =
            Seconds(std::chrono::nanoseconds(shown.predictedDisplayPeriod)).count();
        const float busy = Seconds(std::chrono::steady_clock::now() - begun).count();
        resolution.Adapt(Time::RealDelta() > period * Missed ? Time::RealDelta() : busy, period);
    }

    // Members are destroyed in reverse, so eyes, hands and controllers go while the session, the
    // context and the instance still exist.
    OpenXr::Instance instance;
    std::shared_ptr<GlContext> context = GlContext::Acquire();
    OpenXr::Session session{instance, *context};
    OpenXr::Controllers controllers{instance, session.Handle()};
    OpenXr::HandTrackers hands{instance, session.Handle()};
    OpenXr::Eyes eyes{instance, session};
    std::optional<XrFrameState> frame;  ///< From its beginning to its end.
    std::chrono::steady_clock::time_point begun;
};

HeadsetDevice::HeadsetDevice() : link(std::make_unique<Link>()) {}

HeadsetDevice::~HeadsetDevice() = default;

void HeadsetDevice::Sample(DeviceState& state) {
    try {
        if (link) link->Sample(state);
    } catch (const std::exception& error) {
        Lose(error);
    }
    // Also reached when the call above has just failed, so a state that was half filled in does
    // not pass for a tracked one.
    if (link) return;
    state.headTracked = false;
    DropHandsAndControllers(state);
}

void HeadsetDevice::Present() {
    try {
        if (link) link->Present();
    } catch (const std::exception& error) {
        Lose(error);
    }
}

void HeadsetDevice::Lose(const std::exception& reason) {
    Log::Warning("The headset is lost: {}", reason.what());
    link.reset();
}

}  // namespace Engine
