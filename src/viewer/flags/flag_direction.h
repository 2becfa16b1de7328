#pragma once

#include "engine/ui/rect_transform.h"

namespace Viewer {

/// Which way a label flag's line and panel go from its point on the screen.
enum class FlagDirection { TopRight = 0, TopLeft = 1, BottomRight = 2, BottomLeft = 3 };

inline bool PointsDown(FlagDirection direction) {
    return direction == FlagDirection::BottomRight || direction == FlagDirection::BottomLeft;
}

inline bool PointsLeft(FlagDirection direction) {
    return direction == FlagDirection::TopLeft || direction == FlagDirection::BottomLeft;
}

/// The corner of the point from which the line and the panel extend: the one away from where they
/// go, so that TopRight grows up and to the right from (0, 0).
inline Engine::Vec2 FlagCorner(FlagDirection direction) {
    return {PointsLeft(direction) ? 1 : 0, PointsDown(direction) ? 1 : 0};
}

/// Puts the pivot and both anchors at the direction's corner.
inline void ApplyFlagLayout(Engine::RectTransform& rect, FlagDirection direction) {
    const Engine::Vec2 corner = FlagCorner(direction);
    rect.SetPivot(corner);
    rect.SetAnchorMin(corner);
    rect.SetAnchorMax(corner);
}

}  // namespace Viewer
