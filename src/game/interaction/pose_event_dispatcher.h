#pragma once

#include "game/events/event_manager.h"
#include "game/interaction/pose_event.h"

namespace Game {

/// Puts one pose of one hand on the event bus. The rig wires it to a pose detector.
class PoseEventDispatcher final : public Engine::Component {
public:
    static constexpr std::string_view HandPoseEvent = "HandPose";

    PlayerHandType handType = PlayerHandType::Left;
    PoseType poseType = PoseType::Undefined;

    void OnPoseActivated() { Raise(true); }
    void OnPoseDeactivated() { Raise(false); }

private:
    void Raise(bool active) const {
        EventManager::Invoke(HandPoseEvent, PoseEvent{poseType, handType, active});
    }
};

}  // namespace Game
