#include "engine/xr/xr_input.h"

#include "engine/scene/find.h"
#include "engine/xr/tracked_pose.h"
#include "engine/xr/tracking_space.h"

namespace Engine {

bool XrInput::WentDown(ControllerButton button) const {
    const auto& [left, right] = state.controllers;
    return left.buttons.WentDown(button) || right.buttons.WentDown(button);
}

bool XrInput::WentUp(ControllerButton button) const {
    const auto& [left, right] = state.controllers;
    return left.buttons.WentUp(button) || right.buttons.WentUp(button);
}

Pose XrInput::ToWorld(const Pose& tracked) const { return TrackingSpace::WorldPose() * tracked; }

void XrInput::Run(Phase phase) {
    // After `Phase::Input`, because the desktop simulator reads the keys and the mouse.
    if (phase == Phase::Tracking) {
        Sample();
        ForEach<TrackedPose>([&](TrackedPose& follower) { follower.Follow(state); });
    }
    if (phase == Phase::Drawing && device) device->Present();
}

void XrInput::Sample() {
    for (const HandSide side : BothHands) state.controllers[side].buttons.BeginFrame();
    if (device) device->Sample(state);

    // Only one kind of input counts at a time, and nothing stays held by a device that is gone.
    for (const HandSide side : BothHands) {
        ControllerState& controller = state.controllers[side];
        if (HandsActive()) {
            controller.connected = false;
        } else {
            state.hands[side].tracked = false;
        }
        if (controller.connected) continue;
        controller.tracked = false;
        controller.buttons.ReleaseAll();
        controller.stick = Vec2{0};
    }
}

}  // namespace Engine
