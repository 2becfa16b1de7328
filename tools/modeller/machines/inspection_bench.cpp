#include "modeller/machines/inspection_bench.h"

#include <cmath>

#include "modeller/kit/extrusion.h"
#include "modeller/model/palette.h"

namespace Modeller {
namespace {
constexpr float Tray = 0.03f;
constexpr float Block = 0.03f;
}  // namespace

float BenchRodHeight(const InspectionBenchShape& shape) {
    // The rod rests on the V's two sides, which slope at 45 degrees.
    return shape.height + Block - shape.rodRadius * 1.5f + shape.rodRadius * std::sqrt(2.0f);
}

Model InspectionBench(const InspectionBenchShape& s) {
    constexpr float Leg = 0.06f, Top = 0.04f;
    const float topBase = s.height - Tray - Top;
    Model bench = Box({s.length, Top, s.depth}, Steel).At(0, topBase, 0);
    for (const float x : {-s.length / 2 + 0.1f, s.length / 2 - 0.1f}) {
        for (const float z : {-s.depth / 2 + 0.08f, s.depth / 2 - 0.08f})
            bench += Box({Leg, topBase, Leg}, GreyPaint).At(x, 0, z);
    }
    bench += Box({s.length - 0.3f, 0.03f, s.depth - 0.2f}, GreyPaint).At(0, 0.2f, 0);
    // The tray: a floor with a low rim, dark so that the rod stands out against it.
    Model tray = Box({s.length - 0.1f, Tray, s.depth * 0.5f}, DarkPaint).At(0, s.height - Tray, 0);
    for (const float side : {-1.0f, 1.0f}) {
        tray += Box({s.length - 0.1f, 0.04f, 0.015f}, DarkPaint)
                    .At(0, s.height, side * (s.depth * 0.25f - 0.0075f));
    }
    bench += tray;
    // V-blocks, whose notch holds the rod so that it cannot roll.
    const float notch = s.rodRadius * 1.5f, half = 0.05f;
    const Model block = Extrude({{-half, 0},
                                 {half, 0},
                                 {half, Block},
                                 {notch, Block},
                                 {0, Block - notch},
                                 {-notch, Block},
                                 {-half, Block}},
                                0.05f, Stainless, 0)
                            .TurnY(90);
    for (int i = 0; i < s.blocks; ++i) {
        const float x =
            -s.length / 2 + 0.25f +
            (s.length - 0.5f) * static_cast<float>(i) / static_cast<float>(s.blocks - 1);
        bench += block.At(x - 0.025f, s.height, 0);
    }
    return bench;
}

}  // namespace Modeller
