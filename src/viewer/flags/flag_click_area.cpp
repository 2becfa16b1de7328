/*
 * Turns a press and release of one pointer into a click. A press records its pointer and position,
 * a move or exit of that pointer can cancel it, and a release that still matches sends the click
 * on.
 */
#include "viewer/flags/flag_click_area.h"

#include "engine/scene/object.h"
#include "viewer/flags/flag.h"
#include "viewer/screen_utils.h"

namespace Viewer {

void FlagClickArea::OnFlagClick() {
    if (clickReceiver) {
        for (const auto& component : clickReceiver->Components()) {
            if (auto* receiver = dynamic_cast<FlagClickReceiver*>(component.get()))
                receiver->OnClick();
        }
        return;
    }
    if (Flag* flag = GetObject().GetComponentInParent<Flag>()) flag->OnClick();
}

void FlagClickArea::OnPointerDown(const Engine::PointerEvent& event) {
    pointerDown = true;
    pointerId = event.pointerId;
    pointerDownPosition = event.position;
}

void FlagClickArea::OnPointerUp(const Engine::PointerEvent& event) {
    if (!Pressed(event)) return;
    // Cleared before the click goes out, so that its handlers find no press pending.
    Cancel();
    OnFlagClick();
}

void FlagClickArea::OnPointerMove(const Engine::PointerEvent& event) {
    if (!Pressed(event)) return;
    // The distance loses its fraction before the conversion: 5.9 pixels count as 5.
    const auto pixels = static_cast<int>(glm::distance(event.position, pointerDownPosition));
    if (ScreenUtils::PixelsToInches(pixels) > MaxClickTravel) Cancel();
}

void FlagClickArea::OnPointerExit(const Engine::PointerEvent& event) {
    if (Pressed(event)) Cancel();
}

void FlagClickArea::Cancel() {
    pointerDown = false;
    pointerId = NoPointer;
}

}  // namespace Viewer
