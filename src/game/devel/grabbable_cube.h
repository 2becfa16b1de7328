#pragma once

#include "engine/interaction/pointable_element.h"

namespace Game {

/// A cube to try grabbing with: it logs each pointer event of its grabbable while enabled, and
/// can be taken out of the hands that hold it.
class GrabbableCube final : public Engine::Component {
public:
    Engine::Ref<Engine::PointableElement> grabbable;

    /// Every hand that holds one of the interactables below this object lets go of it: bare
    /// hands first, then controllers.
    void ForceDrop() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    void GrabbableOnWhenPointerEventRaised(const Engine::PointableEvent& event);

    /// The element subscribed to, which `grabbable` may no longer name by the time it ends.
    Engine::Ref<Engine::PointableElement> heard;
};

}  // namespace Game
