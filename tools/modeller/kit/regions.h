#pragma once

#include "modeller/model/model.h"

/// The convex regions that Model::Cut takes away and Model::Within keeps.
namespace Modeller {

/// What lies on the side of the plane through `point` that `normal` points to.
Region HalfSpace(Vec3 point, Vec3 normal);

/// What lies inside an axis-aligned box.
Region BoxRegion(const Bounds& box);

/// A wedge about the vertical line through `axis`: the directions of yaw from `fromYaw` to
/// `toYaw` degrees (0 is +z, 90 is +x), no more than 180 apart.
Region Wedge(Vec3 axis, float fromYaw, float toYaw);

/// The quarter of a machine at its front right, which the usual picture of it looks into.
Region FrontQuarter(Vec3 axis);

}  // namespace Modeller
