#pragma once

#include <optional>

#include "engine/math/geometry.h"
#include "engine/math/pose.h"

namespace Engine {

/// What the mouse is over, in the world.
struct Cursor {
    /// How far off the hand aims when the mouse is over nothing.
    static constexpr float Horizon = 100;

    Ray ray;
    float distance = Horizon;
    /// The way a canvas is read, when the mouse is over a part of one that takes clicks.
    std::optional<Vec3> canvasFacing;

    /// As the main camera would see it from `head`.
    static Cursor SeenFrom(const Pose& head);
};

}  // namespace Engine
