/*
 * Builds the model from fixed proportions and the caller's shape, with heights measured from y = 0
 * at the roof's top. The main function turns the shape's depths into levels, then stacks shell
 * pieces so that rings of bars fill the gaps between them. Tube sheets, bundle and central pipe
 * are gathered first, so that one Detail mark covers them together. The levels must stay in order:
 * the bundle has a positive length only while depth exceeds inletTop + inletHeight + outletHeight
 * + 0.6, which is 5.8 with the defaults.
 */
#include "modeller/machines/intermediate_heat_exchanger.h"

#include <cmath>

#include "modeller/kit/arrays.h"
#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/model/palette.h"

namespace Modeller {

namespace {

constexpr int Sides = 20;  ///< Round enough from the floor; the pool holds several.

constexpr float ShellWall = 0.05f;
constexpr float FootRing = 0.2f;
constexpr float DowncomerRadius = 0.17f;
constexpr float TubeRadius = 0.025f;
constexpr float TubeSpacing = 0.12f;  ///< Between neighbouring tubes of one ring.
constexpr int TubeSides = 8;
constexpr float NozzleRadius = 0.24f, NozzleOffset = 0.34f, NozzleHeight = 0.35f;

/// A piece of the shell, from `bottom` to `top`.
Model ShellPiece(const HeatExchangerShape& shape, float bottom, float top) {
    return Tube(shape.shellRadius, shape.shellRadius - ShellWall, top - bottom, Stainless, -1,
                Sides)
        .At(0, bottom, 0);
}

/// The bars across one ring of windows in the shell.
Model WindowBars(const HeatExchangerShape& shape, float bottom, float height) {
    constexpr int Bars = 14;
    // Centred half a wall inside the outer radius, so that the bar lines up with the shell pieces
    // above and below.
    const Model bar =
        Box({0.06f, height, ShellWall}, Stainless).At(0, bottom, shape.shellRadius - ShellWall / 2);
    return Radial(bar, Bars).As(Detail);
}

// Stands the tubes in concentric rings between the central pipe and the shell. The default shape
// gives radii of 0.29, 0.43 and 0.57 with 15, 23 and 30 tubes.
Model TubeBundle(const HeatExchangerShape& shape, float bottom, float top) {
    Model bundle;
    const Model tube =
        Lathe({{0, 0}, {TubeRadius, 0}, {TubeRadius, top - bottom}, {0, top - bottom}}, Copper,
              TubeSides)
            .At(0, bottom, 0);
    const float inner = DowncomerRadius + 0.12f, outer = shape.shellRadius - ShellWall - 0.08f;
    const int rings = std::max(shape.tubeRings, 1);
    for (int ring = 0; ring < rings; ++ring) {
        // A lone ring sits midway, which also avoids a division by zero.
        const float t =
            rings == 1 ? 0.5f : static_cast<float>(ring) / static_cast<float>(rings - 1);
        const float radius = inner + (outer - inner) * t;
        // Rounding to a whole count keeps the ring evenly spaced, so the actual spacing only
        // approximates TubeSpacing.
        const int count = std::max(6, static_cast<int>(std::lround(2 * Pi * radius / TubeSpacing)));
        bundle += Radial(tube.At(0, 0, radius), count);
    }
    return bundle;
}

}  // namespace

Model IntermediateHeatExchanger(const HeatExchangerShape& shape) {
    const float foot = -shape.depth;
    const float outletTop = foot + FootRing + shape.outletHeight;
    const float inletBottom = -shape.inletTop - shape.inletHeight;
    Model exchanger = ShellPiece(shape, foot, foot + FootRing);
    exchanger += ShellPiece(shape, outletTop, inletBottom);
    exchanger += ShellPiece(shape, -shape.inletTop, 0);
    exchanger += WindowBars(shape, foot + FootRing, shape.outletHeight);
    exchanger += WindowBars(shape, inletBottom, shape.inletHeight);
    // Tube sheets close the bundle's ends; the secondary sodium comes down the middle.
    const float sheetRadius = shape.shellRadius - ShellWall;
    // By default -7.2 and -4.7, the sheets' facing surfaces, which leaves tubes 2.5 long.
    const float lowerSheet = outletTop + 0.1f, upperSheet = inletBottom - 0.3f;
    Model inside = Cylinder(sheetRadius, 0.12f, Steel, -1, Sides).At(0, lowerSheet - 0.12f, 0);
    inside += Cylinder(sheetRadius, 0.12f, Steel, -1, Sides).At(0, upperSheet, 0);
    inside += TubeBundle(shape, lowerSheet, upperSheet);
    // The foot cancels out of the pipe's top, which ends at y = headHeight whatever the depth,
    // 0.15 below the head's top.
    inside += Tube(DowncomerRadius, DowncomerRadius - 0.03f,
                   shape.headHeight - foot - FootRing - 0.1f, Steel, -1, Sides)
                  .At(0, foot + FootRing + 0.1f, 0);
    exchanger += inside.As(Detail);
    // The head above the roof, with the secondary nozzles on top.
    const float headRadius = shape.shellRadius * 0.9f;
    exchanger += Cylinder(shape.shellRadius + 0.25f, 0.15f, Steel, -1, Sides);
    exchanger += Lathe({{0, 0},
                        {headRadius, 0},
                        {headRadius, shape.headHeight * 0.8f},
                        {headRadius * 0.7f, shape.headHeight},
                        {0, shape.headHeight}},
                       GreyPaint, Sides)
                     .At(0, 0.15f, 0);
    const float nozzleTop = 0.15f + shape.headHeight + NozzleHeight;
    for (const float side : {-1.0f, 1.0f}) {
        // The extra 0.1 sinks into the head, so the top still lands on nozzleTop, where the
        // anchors stand.
        exchanger += Cylinder(NozzleRadius, NozzleHeight + 0.1f, Steel, -1, Sides)
                         .At(side * NozzleOffset, 0.15f + shape.headHeight - 0.1f, 0);
    }
    exchanger.Anchor("secondary_inlet", {-NozzleOffset, nozzleTop, 0});
    exchanger.Anchor("secondary_outlet", {NozzleOffset, nozzleTop, 0});
    exchanger.Anchor("heat_exchanger", {0, -shape.depth / 3, -shape.shellRadius}, 180);
    return exchanger;
}

}  // namespace Modeller
