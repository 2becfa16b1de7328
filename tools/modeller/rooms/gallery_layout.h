#pragma once

#include <array>
#include <string_view>

#include "modeller/model/model.h"

/// Where the gallery's nine tables stand, in the hall whose floor spans x -11..11 and z -8..8.
namespace Modeller::Gallery {

inline constexpr float HalfWidth = 11;  ///< To the inner faces of the side walls.
inline constexpr float HalfDepth = 8;   ///< To the inner faces of the entrance and back walls.

inline constexpr Vec2 TableSize{1.2f, 0.8f};  ///< Width along the table's x, depth along its z.
/// A visitor stands this far in front of a table's front edge.
inline constexpr float StandOff = 1.0f;

/// The middle of a table's footprint on the floor, and its yaw: the visitor stands on its -z side.
struct TablePlace {
    std::string_view id;
    Vec2 center;  ///< x, z.
    float yaw;    ///< Degrees; 0 puts the visitor on the entrance side, facing the back wall.
};

/// A horseshoe open toward the entrance: two down the left wall, one in the corner, three along
/// the back, one in the corner and two down the right, in the gallery's order from left to right
/// as seen from the entrance. Next tables keep 2.6 m or more between their nearest edges.
inline constexpr std::array<TablePlace, 9> Tables{{
    {"pwr", {-8.6f, -3.6f}, -90},
    {"bwr", {-8.6f, 0.3f}, -90},
    {"sf", {-7.7f, 4.2f}, -48},
    {"smr", {-4.0f, 5.8f}, 0},
    {"fusion", {0.0f, 5.8f}, 0},
    {"hydro", {4.0f, 5.8f}, 0},
    {"solar", {7.7f, 4.2f}, 48},
    {"marine", {8.6f, 0.3f}, 90},
    {"land", {8.6f, -3.6f}, 90},
}};

/// Where the visit begins: in the middle, near the entrance, facing the back wall.
inline constexpr Vec2 Start{0, -5.0f};

}  // namespace Modeller::Gallery
