#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"
#include "viewer/tools/cursor_type.h"

namespace Viewer {

/// Marks a control of a screen canvas: the cursor takes `cursorType` while the mouse is over it,
/// and goes back when the mouse leaves, or when the control is switched off or destroyed under it.
/// A marked control that holds it, such as a panel around its button, takes the cursor back as the
/// mouse leaves it for the panel. Without a `CursorManager` it does nothing.
class CursorButton final : public Engine::Component, public Engine::HoverHandler {
public:
    CursorType cursorType = CursorType::Pointer;

private:
    void Awake() override;
    void OnDisable() override { Reset(); }
    void OnDestroy() override { Reset(); }
    void OnPointerEnter(const Engine::PointerEvent&) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;
    void Take() const;
    void Reset() const;

    int callerId = 0;  ///< Its object's, which no other object of the run has.
};

}  // namespace Viewer
