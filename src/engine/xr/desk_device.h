#pragma once

#include "engine/xr/desk/mouse_hand.h"
#include "engine/xr/xr_device.h"

namespace Engine {

/// The desktop simulator: a standing user, played with mouse and keys. Walking moves the tracking
/// space over whatever is on the "Solid" layer.
class DeskDevice final : public XrDevice {
public:
    void Sample(DeviceState& state) override;

private:
    void Look();
    void WalkAbout() const;
    void ChooseHand();
    void MoveHands(const Pose& head);

    float yaw = 0;
    float pitch = 0;
    InputMode mode = InputMode::Controllers;
    SimulatedHand working;
    MouseHand mouse;
    SimulatedHand idle{.side = HandSide::Left};
};

}  // namespace Engine
