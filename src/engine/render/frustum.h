#pragma once

#include <array>

#include "engine/render/view.h"

namespace Engine {

/// The part of the world that a view can show: a box passes unless it lies wholly outside one side.
class Frustum {
public:
    Frustum(const View& view, float farClip);
    /// The column of the world that `worldToClip` takes into -1..1 across, at any depth.
    explicit Frustum(const Mat4& worldToClip);

    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 5> sides;  ///< Positive inside.
};

/// World to clip space. Depth runs from 1 at `nearClip` to 0 at infinity, which in a floating-point
/// buffer is equally fine at every distance.
Mat4 ViewProjection(const View& view, float nearClip);

/// Takes (x, y, 1, 1) of clip space to the direction in the world that it shows.
Mat4 ClipToDirection(const View& view);

}  // namespace Engine
