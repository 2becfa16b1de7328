/*
 * Turns one reading a frame into an ordered run of events for one target. Drive compares the
 * reading with the target, selection and press kept from earlier frames, while ForceRelease and
 * Cancel can cut in at other times.
 */
#include "engine/interaction/interactor.h"

#include "engine/interaction/interactions.h"

namespace Engine {

void Interactor::OnEnable() { Use<Interactions>(); }

void Interactor::ForceRelease() { EndSelection(PointableEventType::Unselect); }

void Interactor::Cancel() {
    // Counts as held, so a press that outlasts the cancel selects nothing until it has been
    // released once.
    wasPressed = true;
    EndSelection(PointableEventType::Cancel);
    if (const Ref<Interactable> left = std::exchange(target, nullptr)) {
        left->Receive({PointableEventType::Unhover, *this, pose});
    }
}

// Any handler may switch either side off, so the target is looked at anew after each event.
void Interactor::Drive() {
    const std::optional<Reading> reading = Read();
    if (!reading) return Cancel();

    pose = reading->pose;
    if (!Selecting() && target != reading->candidate) {
        // A change of target is no loss of input, so the true press state is put back: a press
        // that begins in the frame of arrival still selects.
        const bool pressedBefore = wasPressed;
        Cancel();
        wasPressed = pressedBefore;
        if (reading->candidate && reading->candidate->ActiveAndEnabled() && ActiveAndEnabled()) {
            target = reading->candidate;
            Raise(PointableEventType::Hover);
        }
    }
    Raise(PointableEventType::Move);

    const bool pressBegan = !std::exchange(wasPressed, reading->pressed) && reading->pressed;
    if (!reading->pressed) {
        EndSelection(PointableEventType::Unselect);
    } else if (pressBegan && target) {
        selecting = true;
        Raise(PointableEventType::Select);
    }
}

void Interactor::Raise(PointableEventType type) {
    if (target) target->Receive({type, *this, pose});
}

void Interactor::EndSelection(PointableEventType type) {
    // The flag is cleared before the event goes out, so a handler that ends the selection again
    // does nothing.
    if (std::exchange(selecting, false)) Raise(type);
}

}  // namespace Engine
