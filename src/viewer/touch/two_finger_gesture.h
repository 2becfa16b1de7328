#pragma once

#include <functional>

#include "engine/math/vector.h"
#include "engine/scene/event.h"
#include "viewer/touch/finger_pair.h"

namespace Viewer {

class TwoFingerGesture;

using GestureStartedDelegate = std::function<void(TwoFingerGesture& gesture)>;
using GestureMovedDelegate = std::function<void(TwoFingerGesture& gesture)>;
using GestureEndedDelegate = std::function<void(TwoFingerGesture& gesture)>;

enum class TwoFingerGestureState { Inactive = 0, Active = 1 };

/// Follows exactly two fingers: the centre between them and their distance apart in screen
/// pixels, and the direction from the first to the second in degrees clockwise from screen up,
/// each with its start value, its change since the last frame and the sum of those changes.
class TwoFingerGesture final : public Engine::Component {
public:
    /// When a followed finger comes down while two or more are down.
    Engine::Event<TwoFingerGesture&> Started;
    /// In each frame in which both followed fingers stay down, before the totals take the frame.
    Engine::Event<TwoFingerGesture&> Moved;
    /// When a followed finger lifts or is cancelled, with the totals of the whole gesture; all
    /// values read as zero afterwards.
    Engine::Event<TwoFingerGesture&> Ended;

    TwoFingerGestureState State() const { return state; }
    Engine::Vec2 InitialPinchCenter() const { return initialPinchCenter; }
    Engine::Vec2 PinchCenter() const { return pinchCenter; }
    Engine::Vec2 DeltaPinchCenter() const { return deltaPinchCenter; }
    Engine::Vec2 TotalDeltaPinchCenter() const { return totalDeltaPinchCenter; }
    float InitialPinchSize() const { return initialPinchSize; }
    float PinchSize() const { return pinchSize; }
    float DeltaPinchSize() const { return deltaPinchSize; }
    float TotalDeltaPinchSize() const { return totalDeltaPinchSize; }
    float InitialAngle() const { return initialAngle; }
    float Angle() const { return angle; }
    /// Between −180 and 180, so a turn across screen up stays small.
    float DeltaAngle() const { return deltaAngle; }
    float TotalDeltaAngle() const { return totalDeltaAngle; }

    /// The clockwise angle from `a` to `b`, in [0, 360) degrees.
    static float ComputeAngle(Engine::Vec2 a, Engine::Vec2 b);
    /// From screen up to the line from the first touch to the second.
    static float ComputeAngleFromTouches(const Engine::Touch& touch1, const Engine::Touch& touch2);

private:
    void Update() override { ProcessTouches(); }
    void ProcessTouches();
    void ProcessTwoTouches(std::span<const Engine::Touch> touches);
    void ResetValues();

    void OnStarted() { Started.Invoke(*this); }
    void OnMoved() { Moved.Invoke(*this); }
    void OnEnded() { Ended.Invoke(*this); }

    TwoFingerGestureState state = TwoFingerGestureState::Inactive;
    Engine::Vec2 initialPinchCenter{0};
    Engine::Vec2 pinchCenter{0};
    Engine::Vec2 deltaPinchCenter{0};
    Engine::Vec2 totalDeltaPinchCenter{0};
    float initialPinchSize = 0;
    float pinchSize = 0;
    float deltaPinchSize = 0;
    float totalDeltaPinchSize = 0;
    float initialAngle = 0;
    float angle = 0;
    float deltaAngle = 0;
    float totalDeltaAngle = 0;
    FingerPair fingers;
    float lastPinchSize = 0;
    Engine::Vec2 lastPinchCenter{0};
    float lastAngle = 0;
};

}  // namespace Viewer
