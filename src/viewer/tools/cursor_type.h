#pragma once

namespace Viewer {

/// The pictures that the software cursor can take over a control.
enum class CursorType { Pointer = 0 };

}  // namespace Viewer
