#pragma once

#include <memory>

#include "engine/xr/xr_device.h"

namespace Engine {

/// A headset, through OpenXR. It paces the frames, draws the main camera's view for each eye, and
/// asks the world to quit when the runtime says so.
class HeadsetDevice final : public XrDevice {
public:
    /// Uses the window's GL context if one is open. Throws, with one plain line that says why, when
    /// there is no headset to be had.
    HeadsetDevice();
    ~HeadsetDevice() override;

    /// The runtime has gone or failed, which was logged. Nothing is connected or drawn from then
    /// on.
    bool Lost() const { return link == nullptr; }

    void Sample(DeviceState& state) override;
    void Present() override;

private:
    class Link;

    void Lose(const std::exception& reason);

    std::unique_ptr<Link> link;
};

}  // namespace Engine
