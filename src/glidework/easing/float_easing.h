#pragma once

#include "glidework/easing/easing.h"

namespace Glidework {

/// The overshoot of the Back and Elastic curves reaches its value.
class FloatEasing : public Easing<float> {
public:
    FloatEasing() : Easing(0) {}
    FloatEasing(float from, float to, float duration = 1,
                EasingType easingType = EasingType::Linear, float delay = 0)
        : FloatEasing() {
        Start(from, to, duration, easingType, delay);
    }

protected:
    float ComputeValue(float start, float end, float elapsed, float length,
                       Glidework::EasingFunction easingFunction) const final {
        return (end - start) * easingFunction(elapsed / length) + start;
    }
};

}  // namespace Glidework
