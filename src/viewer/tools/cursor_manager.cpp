#include "viewer/tools/cursor_manager.h"

#include "engine/input/screen.h"
#include "engine/scene/find.h"
#include "viewer/app_environment.h"

namespace Viewer {

CursorManager* CursorManager::Instance() { return Engine::FindCached<CursorManager>(); }

void CursorManager::SetCursor(CursorType cursorType, int callerId) {
    if (AppEnvironment::IsMobile) return;
    setCurrsorCallerId = callerId;
    if (cursorType != CursorType::Pointer) return;
    auto& screen = Engine::Use<Engine::Screen>();
    screen.cursor = pointerCursor;
    screen.cursorHotSpot = PointerHotSpot;
}

void CursorManager::ResetCursor(int callerId) {
    if (AppEnvironment::IsMobile) return;
    // Leaving one control after entering the next must not take the next one's cursor away.
    if (callerId > 0 && callerId != setCurrsorCallerId) return;
    auto& screen = Engine::Use<Engine::Screen>();
    screen.cursor = nullptr;
    screen.cursorHotSpot = {0, 0};
}

}  // namespace Viewer
