#pragma once

#include "engine/math/geometry.h"
#include "engine/math/pose.h"
#include "engine/render/picture.h"

namespace Engine {

/// The edges of a view one metre ahead: the tangents of its four half-angles. `left` and `down`
/// are normally negative.
struct FieldOfView {
    float left = -1, right = 1, down = -1, up = 1;

    static FieldOfView Symmetric(float verticalDegrees, float aspect) {
        const float half = std::tan(Radians(verticalDegrees) / 2);
        return {-half * aspect, half * aspect, -half, half};
    }
};

/// Where a picture is taken from.
struct View {
    Pose pose;  ///< In the world.
    FieldOfView field;
};

/// One eye's view, and where its picture goes.
struct EyeView {
    View view;
    /// A GL_TEXTURE_2D of GL_SRGB8_ALPHA8 or GL_RGBA8. It is given sRGB-encoded colour, with the
    /// bottom row first.
    unsigned texture = 0;
    /// How much of the texture is filled, from its bottom left corner.
    PixelSize viewport{0};
};

/// What one view costs.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
};

}  // namespace Engine
