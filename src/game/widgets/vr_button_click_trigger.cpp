/*
 * Judges at release, not at press, so a ray that has slid off clicks nothing.
 */
#include "game/widgets/vr_button_click_trigger.h"

#include "game/widgets/poked.h"

namespace Game {

void VRButtonClickTrigger::OnPointerUp(const Engine::PointerEvent& event) {
    if (Poked(GetObject()) || event.Hovers(GetObject())) onClick.Invoke();
}

}  // namespace Game
