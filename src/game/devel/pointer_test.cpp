/*
 * Finds a poke interactable at Awake, listens to its select and unselect events until destroyed,
 * and turns each into a label text. The text is a snapshot taken when the event arrives; it is not
 * refreshed in between.
 */
#include "game/devel/pointer_test.h"

#include "engine/scene/object.h"
#include "engine/system/log.h"

namespace Game {

std::string PointerTest::Describe(std::string_view phase,
                                  const Engine::Interactable& interactable) {
    const Engine::PointableElement* element = interactable.pointableElement.Get();
    // Stays empty when the interactable names no pointable element, so the last line then ends
    // after the equals sign.
    const std::string elementText =
        element ? element->GetObject().Name() + " (" + element->TypeName() + ")" : "";
    // Gives four lines: the phase, whether the interactable is active and enabled, its state, and
    // its element's object name with the type in brackets.
    return std::string{phase} +
           "\nisActiveAndEnabled=" + (interactable.ActiveAndEnabled() ? "True" : "False") +
           "\nstate=" + Engine::NameOf(interactable.State()) + "\nPointableElement=" + elementText;
}

void PointerTest::Awake() {
    interactable = GetObject().GetComponentInParent<Engine::PokeInteractable>();
    if (!interactable) {
        Engine::Log::Warning("PointerTest on '{}' finds no poke interactable on itself or above",
                             GetObject().Path());
        return;
    }
    interactable->whenSelect.Subscribe(this, &PointerTest::OnPointerDown);
    interactable->whenUnselect.Subscribe(this, &PointerTest::OnPointerUp);
}

void PointerTest::OnDestroy() {
    // Nothing was subscribed if Awake found no interactable, and there is nothing to leave if it
    // has gone since.
    if (!interactable) return;
    interactable->whenSelect.Unsubscribe(this, &PointerTest::OnPointerDown);
    interactable->whenUnselect.Unsubscribe(this, &PointerTest::OnPointerUp);
}

void PointerTest::OnPointerDown() { Show("DOWN"); }

void PointerTest::OnPointerUp() { Show("UP"); }

void PointerTest::Show(std::string_view phase) const {
    if (label && interactable) label->SetText(Describe(phase, *interactable));
}

}  // namespace Game
