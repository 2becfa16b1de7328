#pragma once

#include "engine/xr/device_state.h"
#include "engine/xr/hand_model.h"

namespace Engine {

/// One hand of a user who is played by a script or by mouse and keys. It is a bare hand or holds a
/// controller, as the input mode says. Everything is in tracking space.
struct SimulatedHand {
    HandSide side = HandSide::Right;
    Pose aim;
    HandShape shape = HandShape::Open;
    ControllerButtons buttons;
    Vec2 stick{0};

    /// Held loosely in front of the body.
    void Rest(const Pose& head);

    /// Held out from the shoulder, with `aim` exactly on `point` and the fingers well short of it.
    void PointAt(const Pose& head, Vec3 point, float extension = ArmExtension);

    /// What the hand touches things with, in the space of `aim`: the controller's grip, the index
    /// tip in the Point shape, and otherwise the place where a pinch would close.
    Vec3 TouchOffset(InputMode mode) const;

    void Report(DeviceState& state) const;

    /// Metres from the shoulder to the knuckles of a hand that points.
    static constexpr float ArmExtension = 0.42f;
};

}  // namespace Engine
