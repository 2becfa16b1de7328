/*
 * Extends the easing to vectors and colours by blending all components with one eased progress.
 */
#pragma once

#include "engine/math/color.h"
#include "glidework/easing/easing.h"

namespace Glidework {

/// An easing of several components, which never passes its ends whatever the curve.
template <typename T>
class BoundedEasing : public Easing<T> {
public:
    // Multiplying by zero gives a zero start even for a type whose default value is not zero.
    BoundedEasing() : Easing<T>(T{} * 0.0f) {}
    BoundedEasing(T from, T to, float duration = 1, EasingType easingType = EasingType::Linear,
                  float delay = 0)
        : BoundedEasing() {
        this->Start(from, to, duration, easingType, delay);
    }

protected:
    T ComputeValue(T start, T end, float elapsed, float length,
                   EasingFunction easingFunction) const final {
        // `Lerp` holds the progress within 0 and 1, so an `OutBack` value of 1.1 yields `end`.
        return Engine::Lerp(start, end, easingFunction(elapsed / length));
    }
};

using Vector2Easing = BoundedEasing<Engine::Vec2>;
using Vector3Easing = BoundedEasing<Engine::Vec3>;
using ColorEasing = BoundedEasing<Engine::Color>;

}  // namespace Glidework
