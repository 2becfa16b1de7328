/*
 * Translates an alignment into the matching corner or edge midpoint of a unit rectangle, so
 * BottomCenter becomes (0.5, 0).
 */
#include "game/flags/flag3d_pivot_aligment.h"

namespace Game {

std::optional<Engine::Vec2> PivotPoint(Flag3DPivotAligment aligment) {
    switch (aligment) {
    case Flag3DPivotAligment::TopRight: return Engine::Vec2{1, 1};
    case Flag3DPivotAligment::TopLeft: return Engine::Vec2{0, 1};
    case Flag3DPivotAligment::BottomRight: return Engine::Vec2{1, 0};
    case Flag3DPivotAligment::BottomLeft: return Engine::Vec2{0, 0};
    case Flag3DPivotAligment::TopCenter: return Engine::Vec2{0.5f, 1};
    case Flag3DPivotAligment::BottomCenter: return Engine::Vec2{0.5f, 0};
    case Flag3DPivotAligment::MiddleRight: return Engine::Vec2{1, 0.5f};
    case Flag3DPivotAligment::MiddleLeft: return Engine::Vec2{0, 0.5f};
    }
    // Reached only by a value outside the enumeration, such as one cast from a number; a new
    // enumerator needs its own case above.
    return std::nullopt;
}

}  // namespace Game
