#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// The land a power station stands on: a flat site of gravel amid fields that rise gently into
/// low hills, the roads that visitors walk along, and if asked a river behind the site. It all
/// belongs to the surroundings, so the table leaves it off. Metres.
struct SiteGroundShape {
    Vec2 middle{40, 40};      ///< Of the flat site, in x and z.
    float flat = 420;         ///< Half the width of the flat land round the middle.
    Vec2 standing{460, 440};  ///< The gravel's size.
    /// Each road as its middle (y ignored) and its size along x and z.
    std::vector<std::pair<Vec3, Vec2>> roads;
    float riverBank = 0;  ///< The z where the river's near bank starts; no river if 0.
    float riverWidth = 160;
};

Model SiteGround(const SiteGroundShape& shape);

}  // namespace Modeller
