/*
 * Keeps the canvas in step with a static switch: SetEnabled stores the value before it looks for a
 * panel, so one made later picks it up in Awake.
 */
#include "game/core/debug_panel.h"

#include "engine/scene/find.h"

namespace Game {

void DebugPanel::SetEnabled(bool value) {
    enabled = value;
    if (DebugPanel* panel = Instance()) panel->SetActive(value);
}

DebugPanel* DebugPanel::Instance() { return Engine::FindCached<DebugPanel>(); }

void DebugPanel::SetActive(bool value) const {
    if (canvas) canvas->GetObject().SetActive(value);
}

void DebugPanel::SetCanvasScaleFactor(float factor) const {
    if (canvas) canvas->SetScaleFactor(factor);
}

}  // namespace Game
