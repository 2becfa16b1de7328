#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace Engine {

/// How a curve travels from the key before to this one.
enum class Approach { Linear, Smooth };

/// A vector over time. It holds its first value before the first key and its last after the last.
class Curve {
public:
    /// Keys may be added in any order.
    Curve& Key(double time, Vec3 value, Approach approach = Approach::Smooth);

    bool Empty() const { return keys.empty(); }
    double Duration() const { return keys.empty() ? 0 : keys.back().time; }
    /// The curve must not be empty.
    Vec3 At(double time) const;

private:
    struct Keyframe {
        double time;
        Vec3 value;
        Approach approach;
    };

    std::vector<Keyframe>::const_iterator KeyAfter(double time) const;

    std::vector<Keyframe> keys;
};

}  // namespace Engine
