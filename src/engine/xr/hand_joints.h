#pragma once

#include <array>
#include <cstddef>

#include "engine/math/pose.h"

namespace Engine {

enum class HandSide { Left, Right };

inline constexpr std::array BothHands{HandSide::Left, HandSide::Right};

constexpr HandSide Opposite(HandSide side) {
    return side == HandSide::Left ? HandSide::Right : HandSide::Left;
}

/// One `T` for each hand.
template <typename T>
struct PerHand {
    T left{};
    T right{};

    constexpr T& operator[](HandSide side) { return side == HandSide::Left ? left : right; }
    constexpr const T& operator[](HandSide side) const {
        return side == HandSide::Left ? left : right;
    }
};

/// In OpenXR's order. A joint lies at the wrist's end of the bone that it is named after.
// clang-format off
enum class HandJoint {
    Palm, Wrist,
    ThumbMetacarpal, ThumbProximal, ThumbDistal, ThumbTip,
    IndexMetacarpal, IndexProximal, IndexIntermediate, IndexDistal, IndexTip,
    MiddleMetacarpal, MiddleProximal, MiddleIntermediate, MiddleDistal, MiddleTip,
    RingMetacarpal, RingProximal, RingIntermediate, RingDistal, RingTip,
    LittleMetacarpal, LittleProximal, LittleIntermediate, LittleDistal, LittleTip,
};
// clang-format on

inline constexpr std::size_t HandJointCount = 26;

/// The joints of one hand. A joint's +y leaves the back of the hand. Its +z runs along the bone:
/// toward the fingertip on the right hand, toward the wrist on the left.
struct HandJoints {
    std::array<Pose, HandJointCount> poses;

    Pose& operator[](HandJoint joint) { return poses[static_cast<std::size_t>(joint)]; }
    const Pose& operator[](HandJoint joint) const { return poses[static_cast<std::size_t>(joint)]; }

    /// Halfway between the tips of thumb and index finger.
    Vec3 PinchPoint() const {
        return ((*this)[HandJoint::ThumbTip].position + (*this)[HandJoint::IndexTip].position) /
               2.f;
    }
};

/// The joint with +z toward the fingertip on either hand. Applied again, it turns it back.
inline Pose AlongBone(HandSide side, const Pose& joint) {
    constexpr Quat HalfTurn{0, 0, 1, 0};
    return side == HandSide::Left ? Pose{joint.position, joint.rotation * HalfTurn} : joint;
}

}  // namespace Engine
