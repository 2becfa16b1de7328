#include "viewer/tools/cursor_button.h"

#include "engine/scene/object.h"
#include "viewer/tools/cursor_manager.h"

namespace Viewer {

void CursorButton::Awake() { callerId = GetObject().Id(); }

void CursorButton::OnPointerEnter(const Engine::PointerEvent&) {
    if (CursorManager* manager = CursorManager::Instance())
        manager->SetCursor(cursorType, callerId);
}

void CursorButton::Reset() const {
    if (CursorManager* manager = CursorManager::Instance()) manager->ResetCursor(callerId);
}

}  // namespace Viewer
