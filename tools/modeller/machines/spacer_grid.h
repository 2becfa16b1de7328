#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// Where a rod of an n × n square lattice stands, in x and z from the lattice's middle; row 0 is
/// at the front (-z), column 0 at the left (-x).
Vec3 LatticePoint(int n, float pitch, int row, int column);

/// The egg-crate grid that holds an n × n lattice of rods apart: a square outer strap round it and
/// thin straps between the rows and columns, those along x a little taller than those along z so
/// that no two top faces meet in one plane. Standing on the origin, `height` tall.
Model SpacerGrid(int n, float pitch, float height, Material material);

}  // namespace Modeller
