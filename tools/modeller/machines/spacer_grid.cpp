/*
 * Places the rods of a square lattice and builds the strap grid that parts them, both about the
 * same middle, so that each rod stands in a cell of its own.
 */
#include "modeller/machines/spacer_grid.h"

#include "modeller/kit/extrusion.h"

namespace Modeller {

Vec3 LatticePoint(int n, float pitch, int row, int column) {
    const float middle = static_cast<float>(n - 1) / 2;
    return {pitch * (static_cast<float>(column) - middle), 0,
            pitch * (static_cast<float>(row) - middle)};
}

Model SpacerGrid(int n, float pitch, float height, Material material) {
    constexpr float Strap = 0.0005f, Outer = 0.0015f;
    const float inside = pitch * static_cast<float>(n) / 2;
    const float side = 2 * (inside + Outer);
    Model grid;
    for (const float sign : {-1.0f, 1.0f}) {
        grid += Box({side, height, Outer}, material, 0).At(0, 0, sign * (inside + Outer / 2));
        // Shortened to fit between the other pair, with its top at 0.99 of the height, clear of
        // their top faces.
        grid += Box({Outer, height * 0.98f, side - 2 * Outer}, material, 0)
                    .At(sign * (inside + Outer / 2), height * 0.01f, 0);
    }
    // The inner straps reach into the outer one, so that their ends are hidden in it.
    const float length = 2 * inside + Outer;
    for (int i = 1; i < n; ++i) {
        // Half a pitch off the rods: for n = 4 they stand at ±0.5 and ±1.5 pitches, the straps at
        // -1, 0 and 1.
        const float at = pitch * (static_cast<float>(i) - static_cast<float>(n) / 2);
        grid += Box({length, height * 0.96f, Strap}, material, 0).At(0, height * 0.02f, at);
        grid += Box({Strap, height * 0.9f, length}, material, 0).At(at, height * 0.05f, 0);
    }
    return grid;
}

}  // namespace Modeller
