#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// The stages of one flow through a turbine cylinder, about the x axis: steam enters at `inlet`
/// and leaves at `exhaust` (either way along x), and the blades grow evenly in proportion from
/// the first stage to the last, as the steam expands. Metres.
struct StageRows {
    float inlet = 0;
    float exhaust = 4;
    int stages = 6;
    float drumRadius = 0.45f;
    float firstBlade = 0.08f;
    float lastBlade = 0.3f;
};

/// The rows of moving blades, rooted in the drum: each stage's second half.
Model MovingBladeRows(const StageRows& rows);

/// The rows of fixed vanes, each stage's first half: a ring of vanes turned the other way from the
/// blades, held by a diaphragm that reaches out to `casingRadius` and clears the drum.
Model FixedVaneRows(const StageRows& rows, float casingRadius);

/// A ring of `count` thin twisted blades about the x axis in the plane x = 0, from `inner` to
/// `outer` radius. A blade's chord leans `rootStagger` degrees off the axis at its root and
/// `tipStagger` at its tip, toward the direction of turning for positive angles.
Model BladeRing(float inner, float outer, float chord, int count, float rootStagger,
                float tipStagger, Material material);

}  // namespace Modeller
