#pragma once

#include "modeller/model/model.h"

/// Blades and vanes: aerofoil sections that narrow and twist along their length.
namespace Modeller {

struct BladeShape {
    float length = 1;  ///< Along +y, from the root at the origin.
    float rootChord = 0.3f;
    float tipChord = 0.1f;
    float twist = 20;         ///< Degrees about y from root to tip; positive takes +z toward +x.
    float thickness = 0.12f;  ///< Of the chord, at its thickest.
    int sections = 12;
    int around = 24;
};

/// A blade whose chord lies along +x, leading edge first, a quarter chord behind the y axis.
Model Blade(const BladeShape& shape, Material material);

}  // namespace Modeller
