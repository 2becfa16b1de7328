#include "viewer/tools/cursor_button.h"

#include "engine/scene/object.h"
#include "viewer/tools/cursor_manager.h"

namespace Viewer {

void CursorButton::Awake() { callerId = GetObject().Id(); }

void CursorButton::OnPointerEnter(const Engine::PointerEvent&) { Take(); }

void CursorButton::OnPointerExit(const Engine::PointerEvent& event) {
    Reset();
    // The mouse did not enter the control that holds this one, as it was over it already, so
    // that control must be asked again.
    for (const Engine::Ref<Engine::Object>& object : event.hovered) {
        const CursorButton* outer = object ? object->GetComponent<CursorButton>() : nullptr;
        if (outer && outer->ActiveAndEnabled()) return outer->Take();
    }
}

void CursorButton::Take() const {
    if (CursorManager* manager = CursorManager::Instance())
        manager->SetCursor(cursorType, callerId);
}

void CursorButton::Reset() const {
    if (CursorManager* manager = CursorManager::Instance()) manager->ResetCursor(callerId);
}

}  // namespace Viewer
