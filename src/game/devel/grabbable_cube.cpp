/*
 * Logs pointer events from the grabbable between enabling and disabling, and releases holders on
 * request.
 */
#include "game/devel/grabbable_cube.h"

#include "engine/interaction/grab_interactable.h"
#include "engine/scene/object.h"
#include "engine/system/log.h"

namespace Game {

void GrabbableCube::OnEnable() {
    // Remembered so that OnDisable unsubscribes from this same element even if the public field is
    // reassigned meanwhile.
    heard = grabbable;
    if (heard) {
        heard->whenPointerEventRaised.Subscribe(this,
                                                &GrabbableCube::GrabbableOnWhenPointerEventRaised);
    }
}

void GrabbableCube::OnDisable() {
    if (heard) {
        heard->whenPointerEventRaised.Unsubscribe(
            this, &GrabbableCube::GrabbableOnWhenPointerEventRaised);
    }
    heard = {};
}

void GrabbableCube::GrabbableOnWhenPointerEventRaised(const Engine::PointableEvent& event) {
    Engine::Log::Info("GrabbableOnWhenPointerEventRaised: {}", Engine::NameOf(event.type));
}

void GrabbableCube::ForceDrop() const {
    const Engine::Object& object = GetObject();
    // The two lookups are independent, so a cube with just one kind of interactable still drops.
    if (auto* hand = object.GetComponentInChildren<Engine::HandGrabInteractable>())
        hand->ForceRelease();
    if (auto* controller = object.GetComponentInChildren<Engine::GrabInteractable>())
        controller->ForceRelease();
}

}  // namespace Game
