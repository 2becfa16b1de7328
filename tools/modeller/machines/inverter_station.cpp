#include "modeller/machines/inverter_station.h"

#include "modeller/kit/arrays.h"
#include "modeller/kit/extrusion.h"
#include "modeller/machines/power_transformer.h"
#include "modeller/model/palette.h"

namespace Modeller {

namespace {

constexpr float PadHeight = 0.25f;
constexpr float TransformerGap = 4.5f;  ///< From the housing's end to the transformer's middle.

/// A door with the louvres that let the inverters' cooling air through.
Model VentedDoor(Material paint) {
    Model door = Box({1.0f, 2.2f, 0.04f}, paint.Shade(0.9f), 0.01f);
    door += Row(Box({0.8f, 0.03f, 0.03f}, paint.Shade(0.75f), 0), 12, {0, 0.08f, 0})
                .At(0, 0.9f, -0.03f)
                .As(Detail);
    door += Box({0.03f, 0.2f, 0.04f}, Steel, 0.005f).At(0.4f, 1.0f, -0.04f);
    return door;
}

}  // namespace

Model InverterStation(const InverterStationShape& shape) {
    const float length = shape.housingLength, depth = shape.housingDepth;
    const float padLength = length + TransformerGap + 3.5f;
    const float padMiddle = padLength / 2 - length / 2 - 1;
    Model station = Box({padLength, PadHeight, depth + 3}, Concrete).At(padMiddle, 0, 0);
    // The housing stands on feet, the cables coming up into it from the trench below.
    for (const float x : {-length / 2 + 0.3f, length / 2 - 0.3f}) {
        station += Box({0.4f, 0.3f, depth - 0.2f}, DarkSteel, 0.02f).At(x, PadHeight, 0);
    }
    const float base = PadHeight + 0.3f;
    const Material housing = WhitePaint.Shade(0.96f);
    station += Box({length, shape.housingHeight, depth}, housing).At(0, base, 0);
    station +=
        Box({length + 0.2f, 0.12f, depth + 0.2f}, GreyPaint).At(0, base + shape.housingHeight, 0);
    constexpr int Doors = 6;
    for (int i = 0; i < Doors; ++i) {
        const float x = length * ((static_cast<float>(i) + 0.5f) / Doors - 0.5f);
        station += VentedDoor(housing).At(x, base + 0.2f, -depth / 2 - 0.02f);
    }
    station += Box({0.5f, 0.35f, 0.02f}, SafetyYellow, 0.005f)
                   .At(-length / 2 + 0.9f, base + 2.4f, -depth / 2 - 0.02f);
    station.Anchor("inverter", {-length / 4, base + 1.5f, -depth / 2 - 0.1f});

    Model transformer = PowerTransformer(
        {.tank = {2.4f, 2.0f, 1.6f}, .bushings = 3, .bushingHeight = 1.6f, .radiators = 2});
    station += transformer.At(length / 2 + TransformerGap, PadHeight, 0);
    // The low-voltage bus from the inverters, along the housing's end wall to the transformer.
    // It runs over the radiators and comes down onto the tank's lid.
    constexpr float BusReach = TransformerGap - 1.0f;
    station += Box({BusReach, 0.4f, 0.4f}, GreyPaint)
                   .At(length / 2 + BusReach / 2, PadHeight + 2.5f, 0.3f);
    return station;
}

}  // namespace Modeller
