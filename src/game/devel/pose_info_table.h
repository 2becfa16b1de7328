#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/label.h"
#include "game/events/event_bus.h"
#include "game/interaction/pose_event.h"

namespace Game {

/// A board that lists the poses that each hand holds at the moment, in the order they began,
/// from the "HandPose" events that it hears while enabled.
class PoseInfoTable final : public Engine::Component {
public:
    Engine::Ref<Engine::Label> leftHandText;
    Engine::Ref<Engine::Label> rightHandText;
    std::vector<PoseType> leftHandPoses;
    std::vector<PoseType> rightHandPoses;

    void EventHandler(std::string_view eventId, const EventData& data);

private:
    void OnEnable() override;
    void OnDisable() override;

    void UpdateTexts() const;
};

}  // namespace Game
