#include "modeller/machines/wave_buoy.h"

#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/model/palette.h"

namespace Modeller {

Model WaveBuoy(const WaveBuoyShape& shape) {
    const float spar = shape.sparRadius, depth = shape.sparDepth;
    Model buoy = Cylinder(spar, depth + shape.headHeight, GreyPaint, -1, 32).At(0, -depth, 0);
    // The head holds the generator; a light on a mast warns ships.
    buoy += Cylinder(spar + 0.4f, 2.2f, SafetyYellow, -1, 32).At(0, shape.headHeight - 2.2f, 0);
    buoy += Cylinder(0.08f, 2.0f, DarkSteel, -1, 8).At(0, shape.headHeight, 0);
    buoy += Cylinder(0.25f, 0.4f, SafetyYellow.Glowing(), -1, 12).At(0, shape.headHeight + 2, 0);
    // The heave plate: a wide disc deep down whose drag keeps the spar from rising with the waves.
    buoy += Cylinder(shape.floatRadius * 1.3f, 0.5f, DarkSteel, -1, 32).At(0, -depth, 0);
    buoy.Anchor("buoy", {0, shape.headHeight - 1.1f, -spar - 0.45f});
    buoy.Anchor("heave_plate", {0, -depth + 0.25f, -shape.floatRadius * 1.3f - 0.05f});
    buoy.Anchor("buoy_mooring", {0, -depth, 0});
    // The float, a ring round the spar with a little play.
    Model ring = Lathe({{spar + 0.15f, -1.4f},
                        {shape.floatRadius - 0.6f, -1.4f},
                        {shape.floatRadius, -0.6f},
                        {shape.floatRadius, 0.8f},
                        {shape.floatRadius - 0.3f, 1.1f},
                        {spar + 0.15f, 1.1f},
                        {spar + 0.15f, -1.4f}},
                       SafetyYellow, 40);
    return buoy + ring.Moving("buoy_float", {0, 0, 0});
}

}  // namespace Modeller
