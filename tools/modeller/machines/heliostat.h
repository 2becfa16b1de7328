#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// A heliostat: a flat mirror on a post, turned by its drive so that it throws the sunlight onto
/// a receiver. Drawn with few faces, for fields of thousands. Metres.
struct HeliostatShape {
    float width = 8;
    float height = 6;
    float post = 4.5f;  ///< Height of the drive's axis above the ground.
};

/// Standing on the origin, its mirror facing along `facing` (need not be of unit length).
Model Heliostat(const HeliostatShape& shape, Vec3 facing);

/// The way a mirror at `at` must face to throw sunlight that comes from `toSun` onto `target`:
/// halfway between the two directions.
Vec3 MirrorFacing(Vec3 at, Vec3 target, Vec3 toSun);

}  // namespace Modeller
