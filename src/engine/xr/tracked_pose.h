#pragma once

#include "engine/scene/component.h"
#include "engine/xr/device_state.h"

namespace Engine {

/// Gives its object a tracked pose as its local pose, when enabled and at the start of each frame.
/// The object belongs directly under the `TrackingSpace`.
class TrackedPose final : public Component {
public:
    enum class Source {
        Head,
        Grip,     ///< Of the controller.
        Aim,      ///< Of the controller.
        Wrist,    ///< Of the bare hand.
        HandAim,  ///< Of the bare hand.
        Hold,     ///< The grip or the palm, whichever is in use.
    };

    Source source;
    HandSide side;

    explicit TrackedPose(Source source = Source::Head, HandSide side = HandSide::Right)
        : source(source), side(side) {}

    void Follow(const DeviceState& state);

private:
    void OnEnable() override;
    const Pose& PoseIn(const DeviceState& state) const;
};

}  // namespace Engine
