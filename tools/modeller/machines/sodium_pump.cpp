#include "modeller/machines/sodium_pump.h"

#include "modeller/kit/arrays.h"
#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/model/palette.h"

namespace Modeller {

namespace {

constexpr int Sides = 20;  ///< Round enough from the floor; the pool holds several.

constexpr float CasingWall = 0.06f;
constexpr float FlangeHeight = 0.15f;
constexpr float ShaftRadius = 0.1f;
constexpr float ImpellerLift = 0.35f;  ///< Of the impeller above the casing's foot.
constexpr float BowlHeight = 1.1f;     ///< The wider diffuser bowl round the impeller.

}  // namespace

Model SodiumPumpBody(const SodiumPumpShape& shape) {
    const float r = shape.casingRadius;
    Model pump = Tube(r, r - CasingWall, shape.depth - BowlHeight, DarkSteel, -1, Sides)
                     .At(0, -shape.depth + BowlHeight, 0);
    // The bowl round the impeller, open below where the cold sodium is drawn in.
    pump += Lathe({{r - CasingWall, 0},
                   {r * 1.3f, 0},
                   {r * 1.3f, BowlHeight * 0.8f},
                   {r, BowlHeight},
                   {r - CasingWall, BowlHeight},
                   {r * 1.3f - CasingWall, BowlHeight * 0.75f},
                   {r * 1.3f - CasingWall, CasingWall},
                   {r - CasingWall, CasingWall}},
                  DarkSteel, Sides)
                .At(0, -shape.depth, 0);
    // On the roof: the flange, an open stand round the bearing and coupling, and the motor.
    pump += Cylinder(r + 0.3f, FlangeHeight, Steel, -1, Sides);
    const float legHeight = shape.standHeight - FlangeHeight;
    const Model leg =
        Box({0.12f, legHeight, 0.12f}, GreyPaint).At(0, FlangeHeight, shape.motorRadius - 0.12f);
    pump += Radial(leg.TurnY(45), 4);
    pump += Tube(0.24f, ShaftRadius + 0.02f, 0.3f, DarkSteel, -1, Sides).At(0, FlangeHeight, 0);
    pump += Cylinder(shape.motorRadius + 0.05f, 0.12f, GreyPaint, -1, Sides)
                .At(0, shape.standHeight, 0);
    const float motorBase = shape.standHeight + 0.12f;
    pump +=
        Cylinder(shape.motorRadius, shape.motorHeight, BluePaint, -1, Sides).At(0, motorBase, 0);
    pump += Radial(Box({0.04f, shape.motorHeight * 0.8f, 0.08f}, BluePaint.Shade(0.85f))
                       .At(0, motorBase + shape.motorHeight * 0.1f, shape.motorRadius),
                   16)
                .As(Detail);
    pump += Cylinder(shape.motorRadius * 0.6f, 0.25f, BluePaint.Shade(0.8f), -1, Sides)
                .At(0, motorBase + shape.motorHeight, 0);
    pump.Anchor("pump", {0, -shape.depth / 2, -r}, 180);
    return pump;
}

Model SodiumPumpShaft(const SodiumPumpShape& shape) {
    const float bottom = -shape.depth + ImpellerLift;
    const float top = shape.standHeight + 0.05f;
    Model shaft = Cylinder(ShaftRadius, top - bottom, Stainless, -1, Sides / 2).At(0, bottom, 0);
    shaft += Cylinder(0.22f, 0.12f, DarkSteel, -1, Sides).At(0, shape.standHeight * 0.6f, 0);
    // The impeller: a hub with its vanes, which throw the sodium out into the bowl.
    shaft += Cylinder(0.2f, 0.4f, Stainless, -1, Sides).At(0, bottom, 0);
    const float reach = shape.casingRadius * 1.2f - 0.22f;
    shaft +=
        Radial(Box({0.04f, 0.32f, reach}, Stainless).At(0, bottom + 0.04f, 0.2f + reach / 2), 6);
    return shaft;
}

float SodiumPumpOutletHeight(const SodiumPumpShape& shape) {
    return -shape.depth + ImpellerLift + 0.2f;
}

}  // namespace Modeller
