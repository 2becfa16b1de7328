#pragma once

#include <optional>

#include "engine/math/vector.h"

namespace Game {

/// The point of a flag's label that sits at its pivot.
enum class Flag3DPivotAligment {
    TopRight,
    TopLeft,
    BottomRight,
    BottomLeft,
    TopCenter,
    BottomCenter,
    MiddleRight,
    MiddleLeft,
};

/// The point as a fraction of the label, x from the left and y from the bottom; none for a value
/// outside the list.
std::optional<Engine::Vec2> PivotPoint(Flag3DPivotAligment aligment);

}  // namespace Game
