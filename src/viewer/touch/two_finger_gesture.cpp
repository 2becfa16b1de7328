/*
 * Measures two followed fingers in each update and tells listeners when the gesture starts, moves
 * and ends. A frame runs in a fixed order: measure, announce a start, take the changes and
 * announce a move, store the last values, add to the totals, and announce an end. Listeners get
 * the gesture itself and read its values during the call, so moving a step changes what they see.
 */
#include "viewer/touch/two_finger_gesture.h"

#include <cmath>

#include "engine/scene/service.h"

namespace Viewer {

namespace {
constexpr float DegreesPerRadian = 57.29578f;
constexpr float FullTurn = 360;
constexpr float HalfTurn = 180;
constexpr Engine::Vec2 ScreenUp{0, 1};
}  // namespace

// The first argument of atan2 is the cross product with its sign turned, which makes clockwise
// positive. From up (0, 1), right (1, 0) gives 90, while left (−1, 0) gives −90 and is wrapped to
// 270.
float TwoFingerGesture::ComputeAngle(Engine::Vec2 a, Engine::Vec2 b) {
    const float degrees =
        std::atan2(a.y * b.x - a.x * b.y, a.x * b.x + a.y * b.y) * DegreesPerRadian;
    const float wrapped = std::fmod(degrees, FullTurn);
    return wrapped < 0 ? wrapped + FullTurn : wrapped;
}

float TwoFingerGesture::ComputeAngleFromTouches(const Engine::Touch& touch1,
                                                const Engine::Touch& touch2) {
    return ComputeAngle(ScreenUp, touch2.position - touch1.position);
}

void TwoFingerGesture::ProcessTouches() {
    const std::span<const Engine::Touch> touches = Engine::Use<Engine::Input>().Touches();
    if (touches.size() == 1) {
        // A single finger that stays down leaves the ids as they are; both slots are freed when it
        // leaves.
        if (!Leaving(touches.front())) return;
        state = TwoFingerGestureState::Inactive;
        fingers = {};
        ResetValues();
    } else if (touches.size() >= 2) {
        ProcessTwoTouches(touches);
    } else {
        state = TwoFingerGestureState::Inactive;
        ResetValues();
    }
}

void TwoFingerGesture::ProcessTwoTouches(std::span<const Engine::Touch> touches) {
    const Engine::Touch touch1 = fingers.GetTouch1(touches);
    const Engine::Touch touch2 = fingers.GetTouch2(touches);
    pinchSize = glm::distance(touch1.position, touch2.position);
    angle = ComputeAngleFromTouches(touch1, touch2);
    pinchCenter = touch1.position + (touch2.position - touch1.position) * 0.5f;
    if (touch1.phase == Engine::TouchPhase::Began || touch2.phase == Engine::TouchPhase::Began) {
        initialPinchCenter = pinchCenter;
        initialPinchSize = pinchSize;
        initialAngle = angle;
        state = TwoFingerGestureState::Active;
        OnStarted();
    }
    if (Continuing(touch1) && Continuing(touch2)) {
        deltaAngle = angle - lastAngle;
        deltaPinchSize = pinchSize - lastPinchSize;
        deltaPinchCenter = pinchCenter - lastPinchCenter;
        // Takes the short way round: from 350 to 10 degrees the plain difference is −340, which
        // becomes 20.
        if (std::abs(deltaAngle) > HalfTurn) deltaAngle += deltaAngle < 0 ? FullTurn : -FullTurn;
        OnMoved();
    } else {
        deltaPinchSize = deltaAngle = 0;
        deltaPinchCenter = Engine::Vec2{0};
    }
    lastPinchSize = pinchSize;
    lastPinchCenter = pinchCenter;
    lastAngle = angle;
    totalDeltaPinchSize += deltaPinchSize;
    totalDeltaPinchCenter += deltaPinchCenter;
    totalDeltaAngle += deltaAngle;
    const bool firstLeaves = Leaving(touch1);
    const bool secondLeaves = Leaving(touch2);
    if (firstLeaves) fingers.touch1FingerId = FingerPair::NoFinger;
    if (secondLeaves) fingers.touch2FingerId = FingerPair::NoFinger;
    if (firstLeaves || secondLeaves) {
        // The state is already inactive when the end listeners run, but the totals are cleared
        // only after them.
        state = TwoFingerGestureState::Inactive;
        OnEnded();
        ResetValues();
    }
}

void TwoFingerGesture::ResetValues() {
    initialPinchCenter = pinchCenter = deltaPinchCenter = totalDeltaPinchCenter = Engine::Vec2{0};
    initialPinchSize = pinchSize = deltaPinchSize = totalDeltaPinchSize = 0;
    initialAngle = angle = deltaAngle = totalDeltaAngle = 0;
    lastPinchSize = lastAngle = 0;
    lastPinchCenter = Engine::Vec2{0};
}

}  // namespace Viewer
