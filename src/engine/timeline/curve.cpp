/*
 * Keeps keys sorted by time as they are inserted, so that a binary search finds the two around a
 * moment to blend between.
 */
#include "engine/timeline/curve.h"

namespace Engine {

Curve& Curve::Key(double time, Vec3 value, Approach approach) {
    keys.insert(KeyAfter(time), {time, value, approach});
    return *this;
}

Vec3 Curve::At(double time) const {
    const auto next = KeyAfter(time);
    if (next == keys.begin()) return next->value;
    const Keyframe& previous = *std::prev(next);
    if (next == keys.end()) return previous.value;
    // The next key is strictly later than `time` and the previous one is not, so the divisor is
    // above 0. Between keys at 1 and 3, time 1.5 gives t = 0.25, which smoothstep eases to about
    // 0.156.
    const auto t = static_cast<float>((time - previous.time) / (next->time - previous.time));
    return Lerp(previous.value, next->value,
                next->approach == Approach::Smooth ? glm::smoothstep(0.0f, 1.0f, t) : t);
}

std::vector<Curve::Keyframe>::const_iterator Curve::KeyAfter(double time) const {
    // The first key later than `time`. A key added at a time already taken goes after the others
    // there, and At then starts from it.
    return std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
}

}  // namespace Engine
