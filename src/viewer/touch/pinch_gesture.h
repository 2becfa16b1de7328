#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "viewer/touch/finger_pair.h"

namespace Viewer {

/// Follows one finger, or the first two of several, and reports in screen pixels the centre
/// between them, their distance apart and how both changed since the last frame. It reads the
/// touches in the per-frame phase, so late-phase readers see this frame's values.
class PinchGesture final : public Engine::Component {
public:
    /// The single finger, or the midpoint of the pair.
    Engine::Vec2 PinchCenter() const { return pinchCenter; }
    Engine::Vec2 DeltaPinchCenter() const { return deltaPinchCenter; }
    /// 0 with fewer than two fingers.
    float PinchSize() const { return pinchSize; }
    float DeltaPinchSize() const { return deltaPinchSize; }
    /// The size changes summed since the second finger came down.
    float DeltaPinchSizeSincePinchStart() const { return deltaPinchSizeSincePinchStart; }

private:
    void Update() override { ProcessTouches(); }
    void ProcessTouches();
    void ProcessOneTouch(const Engine::Touch& touch);
    void ProcessTwoTouches(std::span<const Engine::Touch> touches);
    /// The pair broke: the centre passes to the finger that stays, so that it goes on unbroken.
    void HandOver(Engine::Vec2 remaining);

    Engine::Vec2 pinchCenter{0};
    Engine::Vec2 deltaPinchCenter{0};
    float pinchSize = 0;
    float deltaPinchSize = 0;
    float deltaPinchSizeSincePinchStart = 0;
    FingerPair fingers;
    float lastPinchSize = 0;
    Engine::Vec2 lastPinchCenter{0};
};

}  // namespace Viewer
