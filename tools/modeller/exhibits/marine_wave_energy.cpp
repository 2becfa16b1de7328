#include <cmath>

#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/pipe.h"
#include "modeller/kit/regions.h"
#include "modeller/kit/terrain.h"
#include "modeller/machines/hinged_float_converter.h"
#include "modeller/machines/service_vessel.h"
#include "modeller/machines/wave_buoy.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// Three ways of taking power from waves, seen from a breakwater: an oscillating water column
// built into it, a point-absorber buoy and a line of hinged floats farther out. The waves come
// from the open sea at -z; the calm waterline is y = 0.
constexpr float SeaBed = -24;
constexpr float WallFront = 40, WallBack = 48, WallTop = 6, WallLeft = -45, WallRight = 45;

// The column's chamber stands out in front of the wall.
constexpr float ChamberLeft = -24, ChamberRight = -10, ChamberFront = 31, ChamberTop = 8;
constexpr float LipBottom = -2.5f;  ///< The front wall's lip, below which the waves come in.
constexpr float DuctRadius = 1.6f;
constexpr Vec3 DuctAt{(ChamberLeft + ChamberRight) / 2, ChamberTop, (ChamberFront + WallFront) / 2};

constexpr Vec3 FloatsAt{38, 0, -115};
constexpr Vec3 BuoyAt{-8, 0, -20};

constexpr Material Sea = ClearWater.Clear(0.55f);
constexpr Material SeaBedSand = Matte(0xb9ae8c);

float WaveHeight(Vec2 p) {
    // Long swell from the open sea, with a shorter sea across it.
    return 0.45f * std::sin(p.y / 9 + 0.3f * std::sin(p.x / 23)) +
           0.15f * std::sin((p.x + p.y) / 4.3f);
}

/// The breakwater: a concrete wall with a deck on top, its railing, and rock armour at its foot.
Model Breakwater() {
    const float width = WallRight - WallLeft, depth = WallBack - WallFront;
    Model wall = Box({width, WallTop - SeaBed, depth}, Concrete)
                     .At((WallLeft + WallRight) / 2, SeaBed, (WallFront + WallBack) / 2);
    wall += Box({width - 0.4f, 0.1f, depth - 1.2f}, DarkConcrete, 0)
                .At((WallLeft + WallRight) / 2, WallTop, (WallFront + WallBack) / 2 + 0.4f)
                .As(Walkable);
    Model railing;
    for (float x = WallLeft + 1; x <= WallRight - 1; x += 2)
        railing +=
            Cylinder(0.04f, 1.1f, SafetyYellow, -1, 8).At(x, WallTop + 0.1f, WallFront + 0.3f);
    railing += Cylinder(0.05f, width - 2, SafetyYellow, -1, 8)
                   .TurnZ(-90)
                   .At(WallLeft + 1, WallTop + 1.15f, WallFront + 0.3f);
    wall += railing.Cut(BoxRegion({{ChamberLeft - 0.5f, 0, 0}, {ChamberRight + 0.5f, 20, 60}}));
    wall.Anchor("breakwater", {WallRight - 12, WallTop - 1.5f, WallFront - 0.05f});
    return wall;
}

/// The chamber of the oscillating water column: open to the sea under its lip, so that each wave
/// lifts the water inside and drives the air above it out through the turbine and back. Its
/// near side (+x) is cut away to show the column.
Model WaterColumn() {
    constexpr float Wall = 0.8f;
    const float middle = (ChamberLeft + ChamberRight) / 2, width = ChamberRight - ChamberLeft;
    const float depth = WallFront - ChamberFront;
    Model chamber;
    for (const float x : {ChamberLeft + Wall / 2, ChamberRight - Wall / 2}) {
        chamber += Box({Wall, ChamberTop - SeaBed, depth}, Concrete)
                       .At(x, SeaBed, ChamberFront + depth / 2 - 0.1f);
    }
    chamber += Box({width - 2 * Wall + 0.2f, ChamberTop - LipBottom, Wall}, Concrete)
                   .At(middle, LipBottom, ChamberFront + Wall / 2);
    const float roofHole = DuctRadius + 0.05f;
    Model roof = Box({width, 0.8f, depth}, Concrete)
                     .At(middle, ChamberTop - 0.8f, ChamberFront + depth / 2 - 0.1f);
    roof = roof.Cut(BoxRegion({{DuctAt.x - roofHole, 0, DuctAt.z - roofHole},
                               {DuctAt.x + roofHole, 20, DuctAt.z + roofHole}}));
    chamber += roof;
    chamber = chamber.Cut(BoxRegion({{ChamberRight - Wall - 0.05f, -6, ChamberFront + Wall},
                                     {ChamberRight + 1, ChamberTop - 1.5f, WallFront - 0.05f}}));
    chamber.Anchor("water_column", {ChamberRight + 0.05f, ChamberTop - 0.9f, ChamberFront + 2});
    // The water inside rises and falls with the waves outside.
    Model column = Box({width - 2 * Wall - 0.1f, 6.5f, depth - Wall - 0.1f}, OpenWater, 0)
                       .At(middle, -6.2f, ChamberFront + Wall + (depth - Wall) / 2);
    chamber += column.Moving("column_water", {middle, 0, ChamberFront + depth / 2});
    return chamber;
}

/// The duct on the chamber's roof, cut open toward the visitor, with the turbine that turns the
/// same way whichever way the air flows, and the generator it drives.
Model AirTurbine() {
    Model duct = Tube(DuctRadius + 0.15f, DuctRadius, 6, GreyPaint, -1, 32).At(DuctAt);
    duct = duct.Cut(BoxRegion({{DuctAt.x - 3, DuctAt.y + 1.5f, DuctAt.z - 3},
                               {DuctAt.x + 3, DuctAt.y + 4.5f, DuctAt.z}}));
    duct += Cylinder(DuctRadius * 0.7f, 2.4f, GreenPaint, -1, 32).At(DuctAt + Vec3{0, 6, 0});
    duct.Anchor("air_turbine", DuctAt + Vec3{0, 7.2f, -DuctRadius * 0.7f - 0.05f});
    Model rotor = Cylinder(0.45f, 1.2f, DarkSteel, -1, 16).At(0, -0.6f, 0);
    for (int blade = 0; blade < 8; ++blade) {
        rotor += Box({0.06f, 0.5f, DuctRadius - 0.5f}, Steel, 0.01f)
                     .At(0, -0.25f, (DuctRadius - 0.5f) / 2 + 0.4f)
                     .TurnY(45.0f * static_cast<float>(blade));
    }
    rotor += Cylinder(0.12f, 3.8f, Steel, -1, 12).At(0, 0, 0);
    duct += rotor.At(DuctAt + Vec3{0, 3, 0}).Moving("air_rotor", DuctAt + Vec3{0, 3, 0});
    return duct;
}

/// A mooring line of chain from `top` to an anchor block on the sea bed at `bottom`.
Model Mooring(Vec3 top, Vec3 bottom) {
    const Vec3 sag = (top + bottom) * 0.5f + Vec3{0, -(top.y - bottom.y) * 0.25f, 0};
    Model line = Pipe(Rounded({top, sag, bottom + Vec3{0, 1.2f, 0}}, 6), 0.12f, DarkSteel, 10);
    line += Box({2.2f, 1.4f, 2.2f}, Concrete).At(bottom);
    return line;
}

Model HingedFloats() {
    const HingedFloatShape shape;
    Model floats = HingedFloatConverter(shape).At(FloatsAt);
    const Vec3 nose = FloatsAt + Vec3{0, 0, -1.5f};
    for (const float side : {-1.0f, 1.0f})
        floats += Mooring(nose + Vec3{side * 0.4f, -0.3f, 0},
                          {FloatsAt.x + side * 30, SeaBed, FloatsAt.z - 40});
    floats += Mooring(nose + Vec3{0, -0.4f, 0}, {FloatsAt.x, SeaBed, FloatsAt.z - 50});
    // A marker float where the lines meet, which stays put as the floats pitch.
    floats += Cylinder(0.9f, 1.6f, SafetyYellow, -1, 16).At(nose + Vec3{0, -0.6f, -2.5f});
    floats.Anchor("moorings", nose + Vec3{0, 1.05f, -2.5f});
    const float second = HingedFloatHinge(shape, 1) + shape.sectionLength / 2;
    floats.Anchor("hinged_floats", FloatsAt + Vec3{0, shape.radius + 2.5f, second});
    return floats;
}

Model Buoy() {
    const WaveBuoyShape shape;
    Model buoy = WaveBuoy(shape).At(BuoyAt);
    const Vec3 plate = BuoyAt + Vec3{0, -shape.sparDepth, 0};
    for (int line = 0; line < 3; ++line) {
        const float yaw = Radians(60 + 120.0f * static_cast<float>(line));
        const Vec3 out{std::sin(yaw), 0, std::cos(yaw)};
        buoy += Mooring(plate + out * (shape.floatRadius * 1.2f) + Vec3{0, 0.25f, 0},
                        Vec3{plate.x, SeaBed, plate.z} + out * 20.0f);
    }
    return buoy;
}

Model SeaAndShore() {
    constexpr float Size = 420;
    const Region open = HalfSpace({0, 0, WallFront + 1}, {0, 0, 1});
    Model sea = Terrain({Size, Size}, 90, WaveHeight, -1.2f, Sea).Cut(open, Sea);
    sea = sea.As(Surroundings | NoCollision);
    sea += Terrain(
               {Size, Size}, 30, [](Vec2) { return SeaBed - 0.2f; }, SeaBed - 3, SeaBedSand)
               .As(Surroundings);
    // The land behind the breakwater.
    const auto land = [](Vec2 p) { return 4.5f + 3 * std::sin(p.x / 40) * std::cos(p.y / 50); };
    sea +=
        Terrain({Size, 120}, 24, land, SeaBed, Grass).At(0, 0, WallBack + 59.5f).As(Surroundings);
    // The table shows a block of the sea round the machines, from the bed to the surface.
    Model block = Box({150, 0.3f, 225}, ClearWater, 0).At(10, -0.3f, WallFront - 112.5f);
    block += Box({150, 1, 225}, SeaBedSand, 0).At(10, SeaBed - 1, WallFront - 112.5f);
    sea += block.As(TableOnly);
    return sea;
}

}  // namespace

// Wave power: an oscillating water column in a breakwater, a point-absorber buoy and hinged
// floats out at sea, with the service vessel that tends them.
ORVANTA_MODEL(marine_wave_energy) {
    Model site = Breakwater() + WaterColumn() + AirTurbine() + HingedFloats() + Buoy();
    site += ServiceVessel({}).TurnY(-100).At(-55, 0, -60).As(Surroundings);
    site += SeaAndShore();
    site.Anchor("deck_start", {18, WallTop + 0.1f, WallFront + 3});
    return site;
}

}  // namespace Modeller
