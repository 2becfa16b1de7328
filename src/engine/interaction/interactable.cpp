/*
 * Merges the events of several interactors into the state and shared events of one interactable.
 * Receive updates the list of hovering interactors and the count of selecting ones, passes the
 * event on to the pointable element, and then raises a shared event if the first has come or the
 * last has gone.
 */
#include "engine/interaction/interactable.h"

#include "engine/interaction/interactor.h"

namespace Engine {

const char* NameOf(InteractableState state) {
    constexpr std::array Names{"Normal", "Hover", "Select", "Disabled"};
    return Names.at(static_cast<std::size_t>(state));
}

InteractableState Interactable::State() const {
    if (!ActiveAndEnabled()) return InteractableState::Disabled;
    if (selecting > 0) return InteractableState::Select;
    return hovering.empty() ? InteractableState::Normal : InteractableState::Hover;
}

// Both walk a copy, since each interactor takes itself off the list.
void Interactable::ForceRelease() {
    for (const Ref<Interactor>& interactor : std::vector{hovering}) {
        if (interactor) interactor->ForceRelease();
    }
}

void Interactable::OnDisable() {
    for (const Ref<Interactor>& interactor : std::vector{hovering}) {
        if (interactor) interactor->Cancel();
    }
}

void Interactable::Receive(const PointableEvent& event) {
    // Chosen here but raised last, so that its handlers find the list and count up to date and the
    // element already told.
    const Event<>* change = nullptr;
    switch (event.type) {
    case PointableEventType::Hover:
        hovering.emplace_back(event.interactor);
        if (hovering.size() == 1) change = &whenHover;
        break;
    case PointableEventType::Unhover:
        std::erase(hovering, &event.interactor);
        if (hovering.empty()) change = &whenUnhover;
        break;
    case PointableEventType::Select:
        // Two interactors pressing in turn give 1, then 2, and only the 1 raises whenSelect.
        // Releases count back the same way, and only 0 raises whenUnselect.
        if (++selecting == 1) change = &whenSelect;
        break;
    case PointableEventType::Unselect:
    case PointableEventType::Cancel:
        if (--selecting == 0) change = &whenUnselect;
        break;
    case PointableEventType::Move: break;
    }
    if (pointableElement) pointableElement->ProcessPointerEvent(event);
    if (change) change->Invoke();
}

}  // namespace Engine
