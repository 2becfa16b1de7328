#pragma once

#include <memory>

#include "engine/scene/service.h"
#include "engine/xr/xr_device.h"

namespace Engine {

/// The head, controllers and hands of this frame, from whichever device is attached:
/// `Use<XrInput>()`. Without a device the head stands still and nothing is connected.
class XrInput final : public Service {
public:
    /// The number by which the application knows the headset's model; a setting.
    int headsetType = 0;

    /// Replaces the device. Whatever the last one held is released in the next frame.
    template <std::derived_from<XrDevice> Device, typename... Args>
    Device& Attach(Args&&... args) {
        auto made = std::make_unique<Device>(std::forward<Args>(args)...);
        Device& attached = *made;
        device = std::move(made);
        return attached;
    }

    /// The attached device, if it is of that kind.
    template <std::derived_from<XrDevice> Device>
    Device* Attached() const {
        return dynamic_cast<Device*>(device.get());
    }

    const DeviceState& State() const { return state; }
    const ControllerState& Controller(HandSide side) const { return state.controllers[side]; }
    const HandState& Hand(HandSide side) const { return state.hands[side]; }
    /// Bare hands, not controllers, are what the user works with.
    bool HandsActive() const { return state.mode == InputMode::Hands; }

    /// On either controller.
    bool WentDown(ControllerButton button) const;
    bool WentUp(ControllerButton button) const;

    /// Carries a pose from tracking space into the world.
    Pose ToWorld(const Pose& tracked) const;

private:
    void Run(Phase phase) override;
    void Sample();

    std::unique_ptr<XrDevice> device;
    DeviceState state;
};

}  // namespace Engine
