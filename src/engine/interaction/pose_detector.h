#pragma once

#include "engine/interaction/interactions.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace Engine {

/// Tells when one hand takes and leaves one pose. Every beginning gets its end, also when the hand
/// is lost or the detector is switched off.
class PoseDetector final : public Component {
public:
    HandSide side = HandSide::Right;
    HandPose pose = HandPose::Point;
    Event<> whenActivated;
    Event<> whenDeactivated;

private:
    friend class Interactions;

    void OnEnable() override { Use<Interactions>(); }
    void OnDisable() override { SetActive(false); }

    void SetActive(bool value) {
        if (std::exchange(active, value) == value) return;
        (value ? whenActivated : whenDeactivated).Invoke();
    }

    bool active = false;
};

}  // namespace Engine
