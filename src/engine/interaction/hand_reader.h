#pragma once

#include "engine/interaction/hand_features.h"
#include "engine/xr/device_state.h"

namespace Engine {

/// Paper is a flat hand lying level, either way up; Stop is a flat hand with the fingers up.
enum class HandPose { Undefined, Rock, Scissors, Paper, ThumbsUp, ThumbsDown, Stop, Point };

/// Follows what one hand is doing. Everything is easier to keep than to begin, so a trembling
/// hand does not flicker, and a pose counts only once it has been held for a moment, so the shapes
/// that a hand passes through raise nothing. A hand that is not tracked does nothing.
class HandReader {
public:
    static constexpr float SettleSeconds = 0.08f;

    void Read(HandSide side, const HandState& hand, float deltaTime);

    /// At most one at a time; `Undefined` for a relaxed hand.
    HandPose CurrentPose() const { return pose; }
    bool Pinching() const { return pinching; }
    bool Grasping() const { return grasping; }  ///< All four fingers are closed.
    bool PalmUp() const { return palmUp; }

private:
    HandPose pose = HandPose::Undefined;
    HandPose settling = HandPose::Undefined;
    float settledFor = 0;
    bool pinching = false;
    bool grasping = false;
    bool palmUp = false;
};

}  // namespace Engine
