#pragma once

#include "modeller/model/model.h"

/// Round things that follow a path: pipes, rails, cables.
namespace Modeller {

/// Sweeps a circle along a path of at least two points, mitred at each corner and closed flat at
/// both ends. Round the corners first with Rounded for a bent pipe.
Model Pipe(const std::vector<Vec3>& path, float radius, Material material, int segments = 24);

/// The path with each inner corner replaced by an arc of `bendRadius`, or of less where the
/// straight parts are too short for it.
std::vector<Vec3> Rounded(const std::vector<Vec3>& path, float bendRadius, int steps = 8);

}  // namespace Modeller
