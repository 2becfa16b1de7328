#pragma once

#include "engine/interaction/pointable_element.h"

namespace Engine {

/// Carries its object with the hand that selects one of its interactables, just as it lay when it
/// was taken. It is not thrown. A second hand takes it over: that hand's Select comes first, then
/// the first hand's Unselect, and `Held` is true throughout.
class Grabbable final : public PointableElement {
public:
    bool Held() const { return static_cast<bool>(holder); }

    void ProcessPointerEvent(const PointableEvent& event) override;

private:
    void OnDisable() override;

    Ref<Interactor> holder;
    Pose inHand;
};

}  // namespace Engine
