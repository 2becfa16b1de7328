#pragma once

#include <openxr/openxr.h>

#include <cmath>

/// The little pose arithmetic that the runtime needs, in OpenXR's own types.
namespace TestXr {

inline constexpr XrPosef Identity{{0, 0, 0, 1}, {0, 0, 0}};

inline XrQuaternionf operator*(const XrQuaternionf& a, const XrQuaternionf& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

inline XrQuaternionf Conjugate(const XrQuaternionf& q) { return {-q.x, -q.y, -q.z, q.w}; }

inline XrVector3f Rotate(const XrQuaternionf& q, const XrVector3f& v) {
    const XrQuaternionf turned = q * XrQuaternionf{v.x, v.y, v.z, 0} * Conjugate(q);
    return {turned.x, turned.y, turned.z};
}

inline XrVector3f operator+(const XrVector3f& a, const XrVector3f& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

/// `local` given in the space of `frame`, in the space that holds `frame`.
inline XrPosef operator*(const XrPosef& frame, const XrPosef& local) {
    return {frame.orientation * local.orientation,
            frame.position + Rotate(frame.orientation, local.position)};
}

inline XrPosef Inverse(const XrPosef& pose) {
    const XrQuaternionf back = Conjugate(pose.orientation);
    const XrVector3f place = Rotate(back, pose.position);
    return {back, {-place.x, -place.y, -place.z}};
}

/// A rotation must be of unit length; a little rounding is allowed.
inline bool IsUnit(const XrQuaternionf& q) {
    constexpr float Tolerance = 1e-3f;
    return std::abs(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w - 1) < Tolerance;
}

}  // namespace TestXr
