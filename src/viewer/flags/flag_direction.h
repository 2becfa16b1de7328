#pragma once

namespace Viewer {

/// Which way a label flag's line and panel go from its point on the screen.
enum class FlagDirection { TopRight = 0, TopLeft = 1, BottomRight = 2, BottomLeft = 3 };

}  // namespace Viewer
