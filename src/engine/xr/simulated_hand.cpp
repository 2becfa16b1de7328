/*
 * Places a played hand around a body that is guessed from the head, and reports it as a device
 * would. `Rest` and `PointAt` set `aim`, and `Report` derives the grip and the finger joints from
 * it.
 */
#include "engine/xr/simulated_hand.h"

namespace Engine {
namespace {

Vec3 OnSide(HandSide side, Vec3 onRight) {
    return side == HandSide::Right ? onRight : Vec3{-onRight.x, onRight.y, onRight.z};
}

// Upright and turned only by the head's yaw, so looking down doesn't swing the arms.
Pose Body(const Pose& head) { return {head.position, Yaw(EulerAngles(head.rotation).y)}; }

}  // namespace

void SimulatedHand::Rest(const Pose& head) {
    constexpr Vec3 RestFromEyes{0.22f, -0.42f, 0.28f};
    aim = Body(head) * Pose{OnSide(side, RestFromEyes)};
}

void SimulatedHand::PointAt(const Pose& head, Vec3 point, float extension) {
    constexpr Vec3 ShoulderFromEyes{0.16f, -0.17f, 0};
    constexpr float Clearance = 0.22f;

    const Vec3 shoulder = Body(head) * OnSide(side, ShoulderFromEyes);
    const float distance = glm::distance(shoulder, point);
    aim.rotation = LookRotation(point - shoulder);
    // A point 0.5 m from the shoulder gives min(0.42, 0.28), so the hand stops 0.22 m short. From
    // 0.64 m on, the arm is at its full default length.
    aim.position = shoulder + aim.Forward() * std::min(extension, distance - Clearance);
}

Vec3 SimulatedHand::TouchOffset(InputMode mode) const {
    // With an identity aim, the resulting positions are already offsets in the space of `aim`.
    if (mode == InputMode::Controllers) return GripPose({}).position;
    if (shape == HandShape::Point) return ShapeHand(side, shape, {})[HandJoint::IndexTip].position;
    return ShapeHand(side, HandShape::Pinch, {}).PinchPoint();
}

void SimulatedHand::Report(DeviceState& state) const {
    using enum ControllerButton;
    ControllerState& controller = state.controllers[side];
    controller.connected = controller.tracked = true;
    controller.aim = aim;
    controller.grip = GripPose(aim);
    controller.stick = stick;
    for (const ControllerButton button : {Trigger, Grip, One, Two, Start}) {
        controller.buttons.Set(button, buttons.Held(button));
    }
    state.hands[side] = {true, ShapeHand(side, shape, aim), aim};
}

}  // namespace Engine
