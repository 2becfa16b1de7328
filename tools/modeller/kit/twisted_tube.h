#pragma once

#include <functional>

#include "modeller/model/model.h"

/// Tubes whose section turns and changes shape along their path: a plasma that twists round its
/// ring, a coil that weaves round it, a tile that follows its curve.
namespace Modeller {

/// A point of a swept surface: `along` runs 0 to 1 down the path, `round` 0 to 1 round the
/// section. Both ways must be the same at every station, and no section may cross itself.
using SweptPoint = std::function<Vec3(float along, float round)>;

/// A tube closed on itself, as a ring is: `steps` sections of `around` points, the last joined to
/// the first. It faces out, whichever way the points run.
Model TwistedRing(const SweptPoint& point, int steps, int around, Material material);

/// A ring with a wall, `outer` facing out and `inner`, which lies within it, facing in.
Model TwistedShell(const SweptPoint& outer, const SweptPoint& inner, int steps, int around,
                   Material material);

/// A length from `along` 0 to 1, closed by flat ends.
Model TwistedBar(const SweptPoint& point, int steps, int around, Material material);

}  // namespace Modeller
