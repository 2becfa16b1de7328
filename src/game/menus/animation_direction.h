#pragma once

namespace Game {

/// How the locations viewer's picture changes: at once, or sliding in from one side.
enum class AnimationDirection { None = 0, LeftToRight = 1, RightToLeft = 2 };

}  // namespace Game
