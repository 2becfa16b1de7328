#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/pointer_event.h"

namespace Engine {

/// Offers the pointer events of its object, and of the graphics below it, to a recipe's wiring:
/// `button.onClick.Subscribe(&menu, &Menu::Close)`. It has no look of its own.
class Button final : public Component, public HoverHandler, public PressHandler {
public:
    Event<> onEnter;
    Event<> onExit;
    Event<> onDown;
    Event<> onUp;
    Event<> onClick;

private:
    void OnPointerEnter(const PointerEvent&) override { onEnter.Invoke(); }
    void OnPointerExit(const PointerEvent&) override { onExit.Invoke(); }
    void OnPointerDown(const PointerEvent&) override { onDown.Invoke(); }
    void OnPointerUp(const PointerEvent&) override { onUp.Invoke(); }
    void OnPointerClick(const PointerEvent&) override { onClick.Invoke(); }
};

}  // namespace Engine
