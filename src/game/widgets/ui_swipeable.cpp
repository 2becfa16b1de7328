/*
 * Measures the pointer's straight distance from where the press began and reports a swipe once it
 * reaches `swipeThreshold`.
 */
#include "game/widgets/ui_swipeable.h"

namespace Game {

using namespace Engine;

void UISwipeable::OnPointerDown(const PointerEvent& event) {
    startPointerPosition = event.position;
    isSwiping = true;
}

void UISwipeable::OnDrag(const PointerEvent& event) {
    if (!isSwiping) return;
    endPointerPosition = event.position;
    if (glm::distance(startPointerPosition, endPointerPosition) < swipeThreshold) return;
    // Cleared before reporting, so further drags and the release of this press are ignored.
    isSwiping = false;
    Report(endPointerPosition - startPointerPosition);
}

void UISwipeable::OnPointerUp(const PointerEvent& event) {
    // The release point counts too, which catches a flick that had no drag event past the
    // threshold.
    OnDrag(event);
    isSwiping = false;
}

void UISwipeable::Report(Vec2 difference) {
    using enum SwipeDirection;
    // A tie counts as vertical: (60, 60) is `Up`.
    const bool sideways = std::abs(difference.x) > std::abs(difference.y);
    const SwipeDirection direction =
        sideways ? (difference.x > 0 ? Right : Left) : (difference.y > 0 ? Up : Down);
    // Indexed by `SwipeDirection`, so the order must match the enum's.
    const std::array actions{&onSwipeLeft, &onSwipeRight, &onSwipeUp, &onSwipeDown};
    actions[static_cast<int>(direction)]->Invoke();
    SwipeDetected.Invoke(direction);
}

}  // namespace Game
