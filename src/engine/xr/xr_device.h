#pragma once

#include "engine/xr/device_state.h"

namespace Engine {

/// A source of head, controllers and hands: a headset, the desktop simulator or a script.
class XrDevice {
public:
    virtual ~XrDevice() = default;

    /// Called at the start of each frame with the last frame's state, to change what has changed.
    virtual void Sample(DeviceState& state) = 0;

    /// Called when the frame is ready to be drawn, for a device with displays of its own.
    virtual void Present() {}
};

}  // namespace Engine
