/*
 * Matches a gesture's two remembered finger ids to the current touches; both getters share one
 * search, with the roles of the two slots swapped.
 */
#include "viewer/touch/finger_pair.h"

namespace Viewer {

namespace {

Engine::Touch Track(std::span<const Engine::Touch> touches, int& own, int other) {
    for (const Engine::Touch& touch : touches) {
        // With `own` free and `other` holding 4, touches 4 and 7 skip the 4 and bind `own` to 7. A
        // slot that is already bound accepts its own id alone.
        if (own == FingerPair::NoFinger ? touch.fingerId != other : touch.fingerId == own) {
            own = touch.fingerId;
            return touch;
        }
    }
    return touches.front();
}

}  // namespace

Engine::Touch FingerPair::GetTouch1(std::span<const Engine::Touch> touches) {
    return Track(touches, touch1FingerId, touch2FingerId);
}

Engine::Touch FingerPair::GetTouch2(std::span<const Engine::Touch> touches) {
    return Track(touches, touch2FingerId, touch1FingerId);
}

bool Continuing(const Engine::Touch& touch) {
    return touch.phase == Engine::TouchPhase::Moved ||
           touch.phase == Engine::TouchPhase::Stationary;
}

bool Leaving(const Engine::Touch& touch) {
    return touch.phase == Engine::TouchPhase::Ended || touch.phase == Engine::TouchPhase::Canceled;
}

}  // namespace Viewer
