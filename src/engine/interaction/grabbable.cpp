/*
 * Keeps a taken object at a fixed pose relative to the hand that holds it. `Select` stores that
 * pose, each `Move` of the holder applies it, and the holder's `Unselect` or `Cancel` ends the
 * hold.
 */
#include "engine/interaction/grabbable.h"

#include "engine/interaction/interactor.h"
#include "engine/scene/object.h"

namespace Engine {

void Grabbable::ProcessPointerEvent(const PointableEvent& event) {
    using enum PointableEventType;
    Ref<Interactor> displaced;
    if (event.type == Select && ActiveAndEnabled()) {
        displaced = std::exchange(holder, event.interactor);
        // The object's pose as seen from the hand. Multiplied by the same hand pose it gives the
        // object's own again, so nothing jumps when it is taken.
        inHand = event.pose.Inverse() * GetObject().WorldPose();
    } else if (holder == &event.interactor) {
        if (event.type == Move) GetObject().SetWorldPose(event.pose * inHand);
        if (event.type == Unselect || event.type == Cancel) holder = nullptr;
    }
    PointableElement::ProcessPointerEvent(event);
    // Comes last, when `holder` is already the new hand, so that an Unselect from the old one no
    // longer clears it.
    if (displaced) displaced->ForceRelease();
}

void Grabbable::OnDisable() {
    if (holder) holder->Cancel();
}

}  // namespace Engine
