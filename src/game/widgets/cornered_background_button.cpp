/*
 * Keeps two flags, `over` and `pressed`, from the pointer events and turns them into one colour in
 * `UpdateVisuals`, where `pressed` wins.
 */
#include "game/widgets/cornered_background_button.h"

#include "game/widgets/poked.h"

namespace Game {

using namespace Engine;

void CorneredBackgroundButton::UpdateVisuals() {
    if (!corneredBackground) return;
    corneredBackground->SetColor(pressed ? pressedColor : over ? highlightColor : normalColor);
}

void CorneredBackgroundButton::OnDisable() {
    // Drops the repaint that `OnPointerExit` may have left pending; the reset below paints at once
    // instead.
    CancelCalls();
    over = pressed = false;
    UpdateVisuals();
}

void CorneredBackgroundButton::OnPointerEnter(const PointerEvent& /*event*/) {
    over = !Poked(GetObject());
    UpdateVisuals();
}

void CorneredBackgroundButton::OnPointerExit(const PointerEvent& /*event*/) {
    over = false;
    // The flag is already cleared, and the late call paints whatever holds by then: a pointer back
    // within 0.05 s keeps its highlight without a flicker.
    CallLater(&CorneredBackgroundButton::UpdateVisuals, ExitRepaintDelay);
}

void CorneredBackgroundButton::OnPointerDown(const PointerEvent& /*event*/) {
    pressed = true;
    UpdateVisuals();
}

void CorneredBackgroundButton::OnPointerUp(const PointerEvent& /*event*/) {
    pressed = false;
    UpdateVisuals();
}

}  // namespace Game
