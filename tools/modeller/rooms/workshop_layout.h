#pragma once

#include <array>
#include <string_view>

#include "modeller/model/model.h"

/// Where the workshop's three assembly bays and its test stand stand, in a hall whose floor spans
/// x -8..8 and z -7..7.
namespace Modeller::Workshop {

inline constexpr float HalfWidth = 8;  ///< To the inner faces of the side walls.
inline constexpr float HalfDepth = 7;  ///< To the inner faces of the entrance and back walls.

/// A bay: the middle of its main table on the floor, and the way a visitor at it faces.
struct BayPlace {
    std::string_view id;
    Vec2 center;  ///< x, z.
    float yaw;    ///< Degrees; each bay faces away from the start, so its sign faces it.
};

inline constexpr std::array<BayPlace, 3> Bays{{
    {"nacelle", {-5.0f, 2.2f}, -35},
    {"francis", {0.0f, 4.6f}, 0},
    {"reactor", {5.0f, 2.2f}, 35},
}};

/// Where the visit begins: near the entrance, facing the back wall.
inline constexpr Vec2 Start{0, -5.2f};

/// The round test stand where a finished machine runs, near the entrance on the right.
inline constexpr Vec2 TestStand{4.6f, -3.6f};
inline constexpr float StandRadius = 0.85f, StandHeight = 0.3f;

}  // namespace Modeller::Workshop
