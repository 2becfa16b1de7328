#include <cmath>

#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/pipe.h"
#include "modeller/kit/pressure_shell.h"
#include "modeller/kit/regions.h"
#include "modeller/machines/railing.h"
#include "modeller/machines/square_hall.h"
#include "modeller/machines/wall_walkway.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// A once-through steam generator of a sodium-cooled plant: a tall shell of straight tubes, the hot
// sodium coming in at the top and falling past them, the water rising inside them, boiling in the
// lower part, the evaporator, and heated further as steam in the upper part, the superheater.
// Its front right quarter is cut away, in a hall with a walkway from the right wall.
constexpr float Radius = 1.1f, Wall = 0.04f, HeadDepth = 0.7f;
constexpr float Bottom = 1.5f, Top = 20.5f;  ///< Of the heads' poles.
constexpr float Sheet = 0.25f;               ///< The tube sheets' thickness.
constexpr float LowerSheet = Bottom + 0.9f, UpperSheet = Top - 0.9f - Sheet;
constexpr float TubesBottom = LowerSheet + Sheet, TubesTop = UpperSheet;
constexpr float BoilingFrom = 6.0f, SteamFrom = 11.0f;  ///< The superheater starts here.
constexpr float TubePitch = 0.06f, TubeRadius = 0.011f, BundleRadius = 1.0f;
constexpr float SodiumInletHeight = 18.3f, SodiumOutletHeight = 4.6f, ReliefHeight = 3.1f;
constexpr float SodiumYaw = 290, ReliefYaw = 215;
constexpr float HallHalf = 12, HallHeight = 24;
constexpr float WalkwayTop = 10.5f, WalkwayEnd = 2.3f, WalkwayZ = -1.8f;
/// The sodium is cut back behind the shell's cut, so that the tubes in that strip show whole.
constexpr float Recess = 0.24f;
/// The cut's planes pass a little off the axes of a row of tubes, which they lay open lengthwise.
constexpr float Off = TubePitch / 2 + 0.003f;

const Material ColdSodium = Sodium.Shade(0.8f);
const Material BoilingWater = ColdWater.Mix(Steam, 0.55f);
constexpr Material Cladding = Stainless;  ///< Lagged pipes, clad in sheet metal.

Vec3 Toward(float yaw, float radius, float height) {
    return {radius * std::sin(Radians(yaw)), height, radius * std::cos(Radians(yaw))};
}

Region Quarter(float offset) { return FrontQuarter({offset, 0, -offset}); }

/// The tubes that the cut shows: those in the strip between the shell's cut and the sodium's,
/// each a steel tube with the water, the boiling mixture or the steam inside it. The rest are
/// hidden in the sodium and left out.
Model Tubes() {
    const Model tube = Tube(TubeRadius, TubeRadius - 0.002f, TubesTop - TubesBottom, Steel, 0, 8)
                           .At(0, TubesBottom, 0);
    const float inside = TubeRadius - 0.0022f;
    Model fluid =
        Cylinder(inside, BoilingFrom - TubesBottom, ColdWater, 0, 8).At(0, TubesBottom, 0);
    fluid += Cylinder(inside, SteamFrom - BoilingFrom - 0.002f, BoilingWater, 0, 8)
                 .At(0, BoilingFrom + 0.001f, 0);
    fluid +=
        Cylinder(inside, TubesTop - SteamFrom - 0.002f, Steam, 0, 8).At(0, SteamFrom + 0.001f, 0);
    Model tubes;
    const int count = static_cast<int>(BundleRadius / TubePitch);
    for (int i = -count; i <= count; ++i) {
        for (int j = -count; j <= count; ++j) {
            const Vec3 at{TubePitch * (static_cast<float>(i) + 0.5f), 0,
                          TubePitch * (static_cast<float>(j) + 0.5f)};
            if (std::hypot(at.x, at.z) > BundleRadius) continue;
            const bool strip = at.x > -Recess && at.z < Recess && !(at.x > Off && at.z < -Off);
            if (strip) tubes += (tube + fluid).At(at);
        }
    }
    // Plates across the shell hold the tubes straight.
    for (float y = 4.5f; y < TubesTop - 1; y += 3.2f)
        tubes += Cylinder(Radius - Wall - 0.005f, 0.03f, Steel, 0).At(0, y, 0);
    return tubes.Cut(Quarter(Off));
}

/// The sodium round the tubes, hot above where the steam is superheated and cooler below, and the
/// water and steam in the heads.
Model Fluids() {
    const float inner = Radius - Wall - 0.002f;
    Model sodium = Cylinder(inner, SteamFrom - TubesBottom - 0.002f, ColdSodium, 0)
                       .At(0, TubesBottom + 0.001f, 0);
    sodium +=
        Cylinder(inner, TubesTop - SteamFrom - 0.002f, Sodium, 0).At(0, SteamFrom + 0.001f, 0);
    Model fluids = sodium.Cut(Quarter(-Recess));
    Model heads = Lathe({{0, Bottom + Wall + 0.002f},
                         {0.3f, Bottom + Wall + 0.02f},
                         {inner * 0.85f, Bottom + 0.35f},
                         {inner, LowerSheet - 0.3f},
                         {inner, LowerSheet - 0.002f},
                         {0, LowerSheet - 0.002f}},
                        ColdWater);
    heads += Lathe({{0, UpperSheet + Sheet + 0.002f},
                    {inner, UpperSheet + Sheet + 0.002f},
                    {inner, UpperSheet + Sheet + 0.3f},
                    {inner * 0.85f, Top - 0.35f},
                    {0.3f, Top - Wall - 0.02f},
                    {0, Top - Wall - 0.002f}},
                   Steam);
    return fluids + heads.Cut(Quarter(Off));
}

/// The shell with its heads, the two tube sheets, and the nozzles of sodium, water and steam.
Model Shell() {
    Model shell = PressureShell(Radius, Wall, Top - Bottom, HeadDepth, Steel).At(0, Bottom, 0);
    for (const float y : {LowerSheet, UpperSheet})
        shell += Cylinder(Radius - Wall - 0.001f, Sheet, DarkSteel, 0).At(0, y, 0);
    // A bellows band, where the shell takes up the tubes' growing longer as they warm.
    shell += Tube(Radius + 0.08f, Radius - 0.01f, 0.6f, DarkSteel).At(0, 12.5f, 0);
    const auto nozzle = [&](float yaw, float height, float radius) {
        return Cylinder(radius, 0.5f, Steel, -1, 24)
            .Along(Toward(yaw, 1, 0))
            .At(Toward(yaw, Radius - 0.1f, height));
    };
    shell +=
        nozzle(SodiumYaw, SodiumInletHeight, 0.3f) + nozzle(SodiumYaw, SodiumOutletHeight, 0.3f);
    shell += nozzle(ReliefYaw, ReliefHeight, 0.16f);
    shell += Cylinder(0.2f, 0.5f, Steel, -1, 24).At(0, Top - 0.05f, 0);
    shell += Cylinder(0.2f, 0.5f, Steel, -1, 24).At(0, Bottom - 0.45f, 0);
    return shell.Cut(Quarter(Off));
}

/// The pipes out to the walls: the hot sodium from the intermediate loop in at the top, the cooled
/// sodium out at the foot, the feedwater in from below and the steam out over the top.
Model Piping() {
    const float back = HallHalf - 0.2f;
    Model pipes;
    for (const float height : {SodiumInletHeight, SodiumOutletHeight}) {
        const Vec3 from = Toward(SodiumYaw, Radius + 0.35f, height);
        pipes += Pipe(Rounded({from, {-3.6f, height, from.z}, {-3.6f, height, back}}, 0.9f), 0.28f,
                      Cladding, 20);
    }
    // The feedwater runs out between the support's columns.
    pipes += Pipe(
        Rounded({{0, Bottom - 0.4f, 0}, {0, 0.45f, 0}, {0.9f, 0.45f, 0.9f}, {0.9f, 0.45f, back}},
                0.4f),
        0.18f, BluePaint, 16);
    pipes += Pipe(Rounded({{0, Top + 0.4f, 0}, {0, Top + 1.2f, 0}, {0, Top + 1.2f, back}}, 0.5f),
                  0.18f, WhitePaint, 16);
    return pipes;
}

/// The relief line: should a tube fail, water meeting the sodium makes a sudden rise of pressure,
/// which bursts the rupture disc and lets the shell's contents out into the tank below.
Model Relief() {
    const Vec3 out = Toward(ReliefYaw, Radius + 0.4f, ReliefHeight);
    const Vec3 over = Toward(ReliefYaw, Radius + 1.4f, ReliefHeight);
    constexpr float HolderTop = 2.3f, HolderBottom = 1.95f, TankTop = 1.7f;
    Model relief = Pipe(Rounded({out, over, {over.x, HolderTop, over.z}}, 0.4f), 0.15f, Steel, 16);
    // The holder: two bolted flanges, the disc clamped between them showing as a red ring.
    relief += Cylinder(0.3f, 0.14f, DarkSteel).At(over.x, HolderTop - 0.14f, over.z);
    relief += Cylinder(0.3f, 0.14f, DarkSteel).At(over.x, HolderBottom, over.z);
    relief += Cylinder(0.31f, HolderTop - HolderBottom - 0.28f, RedPaint, 0.002f)
                  .At(over.x, HolderBottom + 0.14f, over.z);
    for (int bolt = 0; bolt < 8; ++bolt) {
        relief += Cylinder(0.025f, HolderTop - HolderBottom + 0.06f, Steel, -1, 8)
                      .At(Vec3{over.x, HolderBottom - 0.03f, over.z} +
                          Toward(45.0f * static_cast<float>(bolt) + 22.5f, 0.25f, 0));
    }
    relief +=
        Pipe({{over.x, HolderBottom, over.z}, {over.x, TankTop - 0.05f, over.z}}, 0.15f, Steel, 16);
    // The tank, lying on two saddles, that takes what the disc lets out.
    const Vec3 tank{over.x - 0.6f, 0, over.z};
    relief +=
        Lathe({{0, -1.6f}, {0.55f, -1.6f}, {0.85f, -1.3f}, {0.85f, 1.3f}, {0.55f, 1.6f}, {0, 1.6f}},
              GreyPaint)
            .TurnZ(-90)
            .At(tank + Vec3{0, 0.85f, 0});
    for (const float x : {-0.9f, 0.9f})
        relief += Box({0.3f, 0.5f, 1.3f}, DarkPaint).At(tank + Vec3{x, 0, 0});
    relief.Anchor("rupture_disc", {over.x, (HolderTop + HolderBottom) / 2, over.z - 0.31f}, 180);
    relief.Anchor("relief_tank", tank + Vec3{-0.8f, 0.9f, -0.85f}, 180);
    return relief;
}

/// The ring girder at mid height on columns that carries the shell.
Model Support() {
    constexpr float Girder = 7.0f, Column = 0.3f, Ring = 1.75f;
    Model support = Tube(Ring + 0.2f, Radius + 0.01f, 0.5f, GreyPaint).At(0, Girder, 0);
    // Three of them, clear of the cut at the front right and of the pipes.
    for (const float yaw : {0.0f, 100.0f, 255.0f}) {
        const Vec3 at = Toward(yaw, Ring, 0);
        support += Box({Column, Girder, Column}, GreyPaint).At(at);
        support += Box({0.6f, 0.05f, 0.6f}, DarkSteel).At(at);
    }
    return support;
}

Model Hall() {
    Model hall =
        SquareHall({.half = HallHalf, .height = HallHeight, .frontFloor = -0.5f, .lampSpacing = 6});
    hall += WallWalkway({.wall = HallHalf, .end = WalkwayEnd, .top = WalkwayTop, .z = WalkwayZ});
    hall += Railing({{-3.0f, 0, -3.2f}, {3.0f, 0, -3.2f}});
    hall += Box({1.0f, 2.1f, 0.1f}, DarkPaint).At(-HallHalf + 3, 0, -HallHalf + 0.05f);
    hall += Box({0.12f, 0.04f, 0.08f}, Steel).At(-HallHalf + 3.35f, 1.0f, -HallHalf + 0.13f);
    return hall.As(Surroundings);
}

}  // namespace

// A sodium-heated once-through steam generator, cut open at the front right, with its rupture
// disc on the relief line to its tank.
ORVANTA_MODEL(sf_steam_generator) {
    Model generator = Shell() + Tubes().As(Detail) + Fluids() + Piping() + Relief() + Support();
    generator.Anchor("sodium_inlet", Toward(SodiumYaw, Radius + 0.55f, SodiumInletHeight + 0.3f),
                     270);
    generator.Anchor("sodium_outlet", Toward(SodiumYaw, Radius + 0.55f, SodiumOutletHeight + 0.3f),
                     270);
    generator.Anchor("tube_bundle", {0.35f, 8.5f, -Off}, 180);
    generator.Anchor("evaporator", {0.7f, 5.0f, -Recess}, 180);
    generator.Anchor("superheater", {0.7f, 15.0f, -Recess}, 180);
    generator.Anchor("feedwater", {0, Bottom - 0.3f, -0.2f}, 180);
    generator.Anchor("steam_outlet", {0, Top + 1.2f, -0.18f}, 180);
    generator.Anchor("shell", Toward(200, Radius, 9.0f), 200);
    generator.Anchor("walkway_end", {WalkwayEnd + 0.6f, WalkwayTop, WalkwayZ}, -90);
    generator += Hall();
    return generator;
}

}  // namespace Modeller
