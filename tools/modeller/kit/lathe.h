#pragma once

#include "modeller/model/model.h"

/// Solids turned about the y axis.
namespace Modeller {

inline constexpr int RoundSegments = 48;

/// Turns a profile of (radius, height) points about the y axis. Walk the profile with the solid on
/// its left, as from the bottom centre out and up to the top centre, so that its faces point out.
Model Lathe(const std::vector<Vec2>& profile, Material material, int segments = RoundSegments);

/// Standing on the origin, with its edges rounded off by `bevel` metres (by default, as
/// `DefaultBevel`). Fewer `segments` suit parts that are many or far from the eye.
Model Cylinder(float radius, float height, Material material, float bevel = -1,
               int segments = RoundSegments);
/// A cylinder with a bore, standing on the origin.
Model Tube(float outer, float inner, float height, Material material, float bevel = -1,
           int segments = RoundSegments);

/// A closed drum standing on the origin, `height` tall: a wall `wall` thick, its ends closed round
/// a bore of radius `bore` for a shaft, and its outer edges bevelled by `bevel`.
Model HollowDrum(float radius, float height, float wall, float bore, float bevel, Material material,
                 int segments = RoundSegments);

/// The bevel that a part of this size gets by default: enough to catch the light.
float DefaultBevel(float smallestSize);

}  // namespace Modeller
