/*
 * Turns the current touches into a centre, a size and their changes, on a path chosen by how many
 * touches there are. The one-finger and two-finger paths store the same last centre, so the
 * centre's change carries on from one path to the other.
 */
#include "viewer/touch/pinch_gesture.h"

#include "engine/scene/service.h"

namespace Viewer {

void PinchGesture::ProcessTouches() {
    const std::span<const Engine::Touch> touches = Engine::Use<Engine::Input>().Touches();
    if (touches.size() == 1) {
        ProcessOneTouch(touches.front());
    } else if (touches.size() >= 2) {
        ProcessTwoTouches(touches);
    } else {
        pinchCenter = deltaPinchCenter = Engine::Vec2{0};
        pinchSize = deltaPinchSize = deltaPinchSizeSincePinchStart = 0;
    }
}

void PinchGesture::ProcessOneTouch(const Engine::Touch& touch) {
    pinchCenter = touch.position;
    // On a finger's first frame the last centre may belong to an earlier touch, so only a moved
    // touch reports a change.
    deltaPinchCenter =
        touch.phase == Engine::TouchPhase::Moved ? pinchCenter - lastPinchCenter : Engine::Vec2{0};
    lastPinchCenter = pinchCenter;
    pinchSize = deltaPinchSize = deltaPinchSizeSincePinchStart = 0;
}

void PinchGesture::ProcessTwoTouches(std::span<const Engine::Touch> touches) {
    const Engine::Touch touch1 = fingers.GetTouch1(touches);
    const Engine::Touch touch2 = fingers.GetTouch2(touches);
    pinchSize = glm::distance(touch1.position, touch2.position);
    pinchCenter = touch1.position + (touch2.position - touch1.position) * 0.5f;
    // A finger that has just come down has no earlier pair to be compared with.
    if (Continuing(touch1) && Continuing(touch2)) {
        deltaPinchSize = pinchSize - lastPinchSize;
        deltaPinchCenter = pinchCenter - lastPinchCenter;
    } else {
        deltaPinchSize = 0;
        deltaPinchCenter = Engine::Vec2{0};
    }
    lastPinchSize = pinchSize;
    lastPinchCenter = pinchCenter;
    deltaPinchSizeSincePinchStart += deltaPinchSize;
    if (Leaving(touch1)) {
        fingers.touch1FingerId = FingerPair::NoFinger;
        HandOver(touch2.position);
    }
    if (Leaving(touch2)) {
        fingers.touch2FingerId = FingerPair::NoFinger;
        HandOver(touch1.position);
    }
}

// With fingers at x 100 and 300 the centre is 200. If the first lifts, 300 becomes the last
// centre, so the next one-finger change does not include the 100 between them.
void PinchGesture::HandOver(Engine::Vec2 remaining) {
    pinchCenter = lastPinchCenter = remaining;
    pinchSize = deltaPinchSize = deltaPinchSizeSincePinchStart = 0;
}

}  // namespace Viewer
