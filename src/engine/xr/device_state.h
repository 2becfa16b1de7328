#pragma once

#include <cstdint>

#include "engine/xr/hand_joints.h"

namespace Engine {

/// One and Two are the lower and the upper face button.
enum class ControllerButton { Trigger, Grip, One, Two, Start };

/// The buttons of one controller, in this frame and the last.
class ControllerButtons {
public:
    bool Held(ControllerButton button) const { return (now & Bit(button)) != 0; }
    bool WentDown(ControllerButton button) const { return (now & ~before & Bit(button)) != 0; }
    bool WentUp(ControllerButton button) const { return (before & ~now & Bit(button)) != 0; }

    void Set(ControllerButton button, bool held) {
        now = held ? now | Bit(button) : now & ~Bit(button);
    }
    void ReleaseAll() { now = 0; }
    void BeginFrame() { before = now; }

private:
    static constexpr std::uint32_t Bit(ControllerButton button) {
        return 1U << static_cast<unsigned>(button);
    }

    std::uint32_t now = 0;
    std::uint32_t before = 0;
};

/// A controller that goes away releases its buttons, with `WentUp`, and centres its stick.
struct ControllerState {
    bool connected = false;
    bool tracked = false;  ///< While false, the poses keep their last values.
    Pose grip;             ///< In the fist, +z along the handle toward the thumb. It grabs here.
    Pose aim;              ///< At the controller's nose, +z where it points. Rays start here.
    ControllerButtons buttons;
    Vec2 stick{0};  ///< +x right, +y away from the user, each -1..1.
};

struct HandState {
    bool tracked = false;  ///< While false, the poses keep their last values.
    HandJoints joints;
    Pose aim;  ///< At the index knuckle, +z where the hand points. A pinch does not disturb it.
};

enum class InputMode { Controllers, Hands };

/// What the devices report for one frame. Poses are in tracking space, whose origin is on the
/// floor.
struct DeviceState {
    static constexpr float StandingEyeHeight = 1.65f;

    Pose head{{0, StandingEyeHeight, 0}};
    bool headTracked = false;
    InputMode mode = InputMode::Controllers;  ///< What the user took up last.
    PerHand<ControllerState> controllers;
    PerHand<HandState> hands;
};

}  // namespace Engine
