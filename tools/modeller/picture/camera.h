#pragma once

#include "modeller/picture/studio.h"

namespace Modeller {

/// A view's axes and the slope of its frame's edges.
struct Camera {
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    float halfWidth;   ///< Tangent of half the horizontal field.
    float halfHeight;  ///< Tangent of half the vertical field.

    explicit Camera(const View& view);

    /// The unit direction through a point of the picture, in pixels from the top left.
    Vec3 Through(Vec2 pixel, const View& view) const;
};

}  // namespace Modeller
