#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/pointer_event.h"

namespace Game {

enum class SwipeDirection { Left, Right, Up, Down };
using OnSwipeDetected = Engine::Event<SwipeDirection>;

/// Reports at most one swipe for each press on its object.
class UISwipeable final : public Engine::Component,
                          public Engine::PressHandler,
                          public Engine::DragHandler {
public:
    Engine::Event<> onSwipeLeft, onSwipeRight, onSwipeUp, onSwipeDown;
    float swipeThreshold = 50;      ///< In the units of `PointerEvent::position`.
    OnSwipeDetected SwipeDetected;  ///< After the direction's own event.

private:
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

    void Report(Engine::Vec2 difference);

    Engine::Vec2 startPointerPosition{0};
    Engine::Vec2 endPointerPosition{0};
    bool isSwiping = false;
};

}  // namespace Game
