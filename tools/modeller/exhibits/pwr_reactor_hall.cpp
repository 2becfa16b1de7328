#include <algorithm>
#include <array>
#include <cmath>

#include "modeller/kit/arrays.h"
#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/pipe.h"
#include "modeller/kit/pressure_shell.h"
#include "modeller/machines/pwr_vessel.h"
#include "modeller/machines/steam_generator.h"
#include "modeller/machines/wall_walkway.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// Inside the containment of a four-loop unit, open as a museum shows it: the reactor in its
// shield in the middle, each loop's steam generator and coolant pump round it, the pressuriser
// on the fourth loop, the spent-fuel pool at the back with its refuelling machine, and the polar
// crane under the dome. Visitors stand on a platform at the front and on a walkway from the
// right-hand wall. The loops run at the height of the vessel's nozzles.
constexpr float Radius = 22, Wall = 1.2f, WallHeight = 46, DomeRise = 18;
constexpr float VesselBase = 0.8f;
constexpr float LoopY = VesselBase + 9;  ///< The vessel's nozzles, and the legs from them.
constexpr float NozzleEnd = 4.97f;       ///< Where the vessel's nozzle stubs end, from its axis.
constexpr float ShieldTop = 9.0f, ShieldInner = 3.0f, ShieldOuter = 4.6f;
constexpr float GeneratorRadius = 11;  ///< Of the steam generators' axes from the vessel's.
constexpr float PlinthTop = 9;         ///< The generators' columns stand on concrete plinths.
constexpr float PumpRadius = 9;
constexpr float LegRadius = 0.44f;
constexpr float CrossoverY = 3;  ///< The crossover legs dip below the pumps before rising to them.
constexpr float PoolFront = 15.2f, PoolBack = 20.4f, PoolHalf = 3.6f, PoolWall = 0.8f, PoolTop = 11;
constexpr float PoolWater = 10.4f;
constexpr float CraneRail = 37;
constexpr float WalkwayTop = 20, WalkwayZ = -5, WalkwayEnd = 13;
constexpr float PlatformTop = 12.5f, PlatformHalf = 9, PlatformFront = -20, PlatformBack = -14;
constexpr float PressuriserYaw = 247.5f, PressuriserRadius = 12.5f, PressuriserSkirt = 2.5f;

// Each loop leaves the vessel by its outlet and comes back by the inlet 45 degrees round.
constexpr std::array<float, 4> OutletYaws{45, 90, 225, 270};
constexpr std::array<float, 4> InletYaws{0, 135, 180, 315};

constexpr Material HotLeg = HotWater;
constexpr Material ColdLeg = ColdWater;
constexpr Material MotorPaint = GreenPaint;
constexpr Material CranePaint = SafetyYellow;

Vec3 Toward(float yaw, float radius, float y) {
    return {radius * std::sin(Radians(yaw)), y, radius * std::cos(Radians(yaw))};
}

/// A machine built facing +x, turned so that its +x points out from the vessel at `yaw`.
Model Facing(const Model& machine, float yaw, float radius) {
    return machine.TurnY(yaw - 90).At(Toward(yaw, radius, 0));
}

SteamGeneratorShape GeneratorShape() { return {.supportHeight = 3.0f, .cutOpen = false}; }

/// A coolant pump on its three legs, built facing +x with its discharge toward -x, at the height
/// of the loops, with `sides` round its casing and motor; its shaft is left to CoolantPumpShaft.
Model CoolantPump(int sides, bool fins) {
    Model pump = Lathe({{0, 8.3f},
                        {0.5f, 8.3f},
                        {1.05f, 8.9f},
                        {1.15f, LoopY},
                        {1.05f, 10.7f},
                        {0.7f, 11.0f},
                        {0, 11.0f}},
                       Stainless, sides);
    const int small = std::max(sides / 2, 8);
    pump += Cylinder(0.45f, 0.9f, Stainless, -1, small).TurnZ(90).At(-0.8f, LoopY, 0);
    pump += Cylinder(0.5f, 1.5f, Stainless, -1, small).At(0, 7.0f, 0);
    // The legs stand clear of the crossover leg, which comes in from +x under the casing.
    for (int leg = 0; leg < 3; ++leg)
        pump += Box({0.35f, 9.0f, 0.35f}, GreyPaint).At(0, 0, 1.0f).TurnY(30 + 120.0f * leg);
    // The motor stand, open between its posts, shows the turning shaft and coupling.
    for (int post = 0; post < 4; ++post)
        pump += Box({0.25f, 1.7f, 0.25f}, GreyPaint).At(0.75f, 10.75f, 0).TurnY(45 + 90.0f * post);
    pump += Cylinder(1.05f, 0.2f, GreyPaint, -1, sides).At(0, 12.4f, 0);
    pump += Cylinder(1.0f, 3.6f, MotorPaint, -1, sides).At(0, 12.6f, 0);
    if (fins) {
        pump += Radial(Box({0.12f, 3.0f, 0.22f}, MotorPaint.Shade(0.85f)).At(1.02f, 12.9f, 0), 12);
    }
    pump += Cylinder(0.85f, 0.6f, DarkPaint, -1, sides).At(0, 16.2f, 0);
    return pump;
}

/// The pump's shaft and coupling in the motor stand. It turns at about 1500 revolutions a minute.
Model CoolantPumpShaft() {
    Model shaft = Cylinder(0.16f, 1.6f, DarkSteel, -1, 16).At(0, 10.9f, 0);
    shaft += Cylinder(0.36f, 0.45f, SafetyYellow, -1, 16).At(0, 11.45f, 0);
    return shaft.Moving("pump_shaft", {0, 11, 0});
}

/// One loop: the hot leg from the vessel's outlet up into the generator's inlet, the crossover
/// leg down from its outlet under the pump, and the cold leg from the pump into the vessel.
Model Loop(float outletYaw, float inletYaw, const Model& generator, int sides) {
    const Vec3 inlet = generator.Find("primary_inlet")->pose.position;
    const Vec3 outlet = generator.Find("primary_outlet")->pose.position;
    const Vec3 radial = Toward(outletYaw, 1, 0);
    const float rise = inlet.y - LoopY;
    const Vec3 elbow = Vec3{inlet.x, LoopY, inlet.z} - radial * rise;
    Model loop = Pipe(Rounded({Toward(outletYaw, NozzleEnd - 0.1f, LoopY), elbow,
                               inlet + (radial + Vec3{0, 1, 0}) * 0.05f},
                              1.2f),
                      LegRadius, HotLeg, sides);

    const float drop = 1.2f;
    const Vec3 out = outlet + (radial - Vec3{0, 1, 0}) * drop;
    const float around = std::hypot(out.x, out.z);
    const Vec3 underPump = Toward(inletYaw, PumpRadius, CrossoverY);
    loop += Pipe(
        Rounded({outlet - (radial - Vec3{0, 1, 0}) * 0.05f, out, Vec3{out.x, CrossoverY, out.z},
                 Toward(inletYaw, around, CrossoverY), underPump, underPump + Vec3{0, 4.6f, 0}},
                1.2f),
        LegRadius, ColdLeg, sides);
    loop += Pipe(
        {Toward(inletYaw, PumpRadius - 1.6f, LoopY), Toward(inletYaw, NozzleEnd - 0.1f, LoopY)},
        LegRadius, ColdLeg, sides);
    return loop;
}

/// The steam line from a generator's top out through the containment, and the feedwater line
/// from the wall to its nozzle.
Model SecondaryLines(float yaw, const Model& generator) {
    const Vec3 top = generator.Find("steam_outlet_end")->pose.position;
    Model lines = Pipe(Rounded({top - Vec3{0, 0.1f, 0}, top + Vec3{0, 1.2f, 0},
                                Toward(yaw, Radius + 0.5f, top.y + 1.2f)},
                               1.0f),
                       0.42f, Steam, 24);
    const Node* feed = generator.Find("feedwater_inlet");
    const Vec3 from = feed->pose.position;
    const Vec3 along = feed->pose.Forward();
    const float reach =
        (Radius + 0.5f - std::hypot(from.x, from.z)) / glm::length(Vec3{along.x, 0, along.z});
    lines += Pipe({from - along * 0.05f, from + along * reach}, 0.2f, ColdLeg, 16);
    return lines;
}

/// The concrete shield round the vessel below its nozzles, and the ring the vessel stands on.
Model Shield() {
    Model shield = Tube(ShieldOuter, ShieldInner, ShieldTop, Concrete, -1, 48);
    // The ring's top meets the bottom head inside its wall, all round.
    shield += Tube(1.5f, 1.2f, VesselBase + 0.54f, GreyPaint, -1, 32);
    return shield;
}

/// The pressuriser on its skirt beside the fourth loop, its surge line to that loop's hot leg,
/// the spray line from the third loop's cold leg, and the relief valves on its top.
Model Pressuriser() {
    constexpr float Height = 14, ShellRadius = 1.25f;
    const Vec3 at = Toward(PressuriserYaw, PressuriserRadius, 0);
    Model pressuriser = PressureShell(ShellRadius, 0.12f, Height, 0.9f, Stainless, 40)
                            .At(at + Vec3{0, PressuriserSkirt, 0});
    pressuriser += Tube(1.0f, 0.85f, PressuriserSkirt + 0.5f, GreyPaint, -1, 32).At(at);
    const float top = PressuriserSkirt + Height;
    for (int valve = 0; valve < 3; ++valve) {
        const Vec3 v = at + Vec3{-0.5f + 0.5f * static_cast<float>(valve), top - 0.2f, -0.45f};
        pressuriser += Cylinder(0.09f, 0.9f, Stainless, -1, 12).At(v);
        pressuriser += Cylinder(0.2f, 0.45f, RedPaint, -1, 16).At(v + Vec3{0, 0.7f, 0});
    }
    const Vec3 hotLeg = Toward(270, 6.0f, LoopY);
    pressuriser += Pipe(Rounded({at + Vec3{0, PressuriserSkirt + 0.2f, 0}, at + Vec3{0, 1.2f, 0},
                                 Vec3{hotLeg.x, 1.2f, at.z}, Vec3{hotLeg.x, 1.2f, 0},
                                 hotLeg - Vec3{0, LegRadius - 0.1f, 0}},
                                0.8f),
                        0.18f, HotLeg, 16);
    const Vec3 coldLeg = Toward(180, 6.5f, LoopY);
    pressuriser += Pipe(Rounded({coldLeg + Vec3{0, LegRadius - 0.1f, 0}, coldLeg + Vec3{0, 8.2f, 0},
                                 at + Vec3{0, top + 1.5f, 0}, at + Vec3{0, top - 0.2f, 0}},
                                0.8f),
                        0.1f, ColdLeg, 12);
    pressuriser.Anchor("pressuriser", at + Toward(200, ShellRadius + 0.01f, PressuriserSkirt + 7));
    return pressuriser;
}

/// The spent-fuel pool at the back: concrete walls, clear water over racks of used fuel, and
/// the refuelling machine's bridge on rails along the pool's sides.
Model SpentFuelPool() {
    const float middle = (PoolFront + PoolBack) / 2, length = PoolBack - PoolFront;
    Model pool;
    for (const float z : {PoolFront - PoolWall / 2, PoolBack + PoolWall / 2})
        pool += Box({2 * PoolHalf + 2 * PoolWall, PoolTop, PoolWall}, Concrete).At(0, 0, z);
    for (const float x : {-PoolHalf - PoolWall / 2, PoolHalf + PoolWall / 2})
        pool += Box({PoolWall, PoolTop, length}, Concrete).At(x, 0, middle);
    Model racks;
    constexpr float Cell = 0.23f;
    const Model rack = Box({4 * Cell, 4.4f, 4 * Cell}, Stainless, 0.02f);
    Model tops;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            tops += Box({Cell * 0.7f, 0.06f, Cell * 0.7f}, Fuel, 0.01f)
                        .At(Cell * (i - 1.5f), 4.4f, Cell * (j - 1.5f));
    for (float x = -PoolHalf + 0.7f; x < PoolHalf - 0.5f; x += 4 * Cell + 0.12f) {
        for (float z = PoolFront + 0.7f; z < PoolBack - 0.5f; z += 4 * Cell + 0.12f) {
            racks += rack.At(x, 0, z);
            racks += tops.At(x, 0, z).As(Detail);
        }
    }
    pool += racks;
    pool += Box({2 * PoolHalf - 0.02f, PoolWater, length - 0.02f}, ClearWater.Clear(0.35f), 0)
                .At(0, 0.01f, middle)
                .As(NoCollision);

    // The refuelling machine: a bridge across the pool, a trolley and the mast that lowers the
    // gripper to an assembly.
    Model machine;
    for (const float x : {-PoolHalf - PoolWall / 2, PoolHalf + PoolWall / 2})
        machine += Box({0.2f, 0.15f, length + PoolWall}, DarkSteel).At(x, PoolTop, middle);
    const float bridgeZ = PoolFront + 2.2f;
    for (const float dz : {-0.7f, 0.7f})
        machine += Box({2 * PoolHalf + 2 * PoolWall, 0.7f, 0.4f}, CranePaint)
                       .At(0, PoolTop + 0.45f, bridgeZ + dz);
    for (const float x : {-PoolHalf - PoolWall / 2, PoolHalf + PoolWall / 2})
        machine += Box({0.6f, 0.3f, 2.2f}, CranePaint.Shade(0.85f)).At(x, PoolTop + 0.15f, bridgeZ);
    machine += Box({1.8f, 1.4f, 1.9f}, CranePaint.Shade(0.9f)).At(1.0f, PoolTop + 1.15f, bridgeZ);
    machine += Tube(0.3f, 0.22f, PoolTop + 3.5f - 4.8f, Stainless, -1, 16).At(1.0f, 4.8f, bridgeZ);
    machine += Cylinder(0.34f, 0.4f, DarkSteel, -1, 16).At(1.0f, 4.6f, bridgeZ);
    pool += machine;
    // Left of the reactor's drives, where the platform's left end sees past them.
    pool.Anchor("spent_fuel_pool", {-3.4f, PoolTop - 0.3f, PoolFront - PoolWall - 0.005f});
    pool.Anchor("refuelling_machine", {-3.2f, PoolTop + 0.8f, bridgeZ - 0.905f});
    return pool;
}

/// The polar crane: a bridge of two box girders whose end trucks run on a ring rail round the
/// wall, so that it turns about the containment's axis and its trolley reaches every point below.
Model PolarCrane() {
    Model runway =
        Tube(Radius + 0.1f, Radius - 1.3f, 1.2f, GreyPaint, -1, 96).At(0, CraneRail - 1.2f, 0);
    Model crane;
    const float span = Radius - 1.6f;
    for (const float z : {-2.2f, 2.2f})
        crane += Box({2 * span, 2.2f, 0.9f}, CranePaint).At(0, CraneRail + 0.25f, z);
    for (const float x : {-span + 0.3f, span - 0.3f})
        crane += Box({1.2f, 1.2f, 6.4f}, CranePaint.Shade(0.85f)).At(x, CraneRail, 0);
    crane += Box({5.0f, 1.8f, 6.0f}, CranePaint.Shade(0.9f)).At(4, CraneRail + 2.45f, 0);
    for (const float dz : {-0.5f, 0.5f})
        crane += Cylinder(0.05f, CraneRail + 2.45f - 27.5f, DarkSteel, 0, 8).At(4, 27.5f, dz);
    crane += Box({1.4f, 1.6f, 1.6f}, CranePaint).At(4, 26.6f, 0);
    crane += Cylinder(0.12f, 0.9f, DarkSteel, -1, 12).At(4, 25.8f, 0);
    Model model = runway + crane.Moving("crane_bridge", {0, CraneRail, 0});
    model.Anchor("polar_crane", Toward(200, Radius - 1.3f, CraneRail - 0.6f));
    return model.As(Surroundings);
}

/// The containment's steel-lined concrete, floor, wall and dome, from inside, with lamps round
/// the wall.
Model Containment() {
    const float out = Radius + Wall;
    std::vector<Vec2> profile{{0, -0.4f}, {out, -0.4f}, {out, WallHeight}};
    constexpr int DomeSteps = 12;
    for (int step = 1; step <= DomeSteps; ++step) {
        const float t = Pi / 2 * static_cast<float>(step) / DomeSteps;
        profile.push_back({out * std::cos(t), WallHeight + (DomeRise + Wall) * std::sin(t)});
    }
    profile.back().x = 0;
    for (int step = DomeSteps; step >= 0; --step) {
        const float t = Pi / 2 * static_cast<float>(step) / DomeSteps;
        profile.push_back(
            {step == DomeSteps ? 0 : Radius * std::cos(t), WallHeight + DomeRise * std::sin(t)});
    }
    profile.push_back({Radius, 0});
    profile.push_back({0, 0});
    Model containment = Lathe(profile, Plaster.Shade(0.95f), 96);
    containment += Tube(Radius + 0.05f, Radius - 0.05f, 1.2f, GreyPaint, 0, 96);
    for (int lamp = 0; lamp < 16; ++lamp)
        containment += Box({1.6f, 0.35f, 0.3f}, Lamplight)
                           .At(0, 30, Radius - 0.12f)
                           .TurnY(22.5f * lamp + 11.25f);
    return containment.As(Surroundings);
}

/// The visitors' platform at the front, a deck above the loops on two columns, railed on its
/// three open sides.
Model Platform() {
    const float middle = (PlatformFront + PlatformBack) / 2, depth = PlatformBack - PlatformFront;
    constexpr float Deck = 0.4f, Rail = 1.1f;
    Model platform = Box({2 * PlatformHalf, Deck, depth}, Concrete.Shade(0.9f))
                         .At(0, PlatformTop - Deck, middle)
                         .As(Walkable);
    for (const float x : {-PlatformHalf + 1, PlatformHalf - 1})
        platform += Box({0.6f, PlatformTop - Deck, 0.6f}, Concrete).At(x, 0, PlatformBack - 0.5f);
    Model rails;
    const float z = PlatformBack - 0.05f;
    for (float x = -PlatformHalf + 0.05f; x <= PlatformHalf; x += 1.5f)
        rails += Box({0.05f, Rail, 0.05f}, SafetyYellow).At(x, PlatformTop, z);
    rails += Box({2 * PlatformHalf, 0.06f, 0.06f}, SafetyYellow).At(0, PlatformTop + Rail, z);
    rails += Box({2 * PlatformHalf, 0.04f, 0.04f}, SafetyYellow).At(0, PlatformTop + 0.5f, z);
    for (const float x : {-PlatformHalf + 0.05f, PlatformHalf - 0.05f}) {
        for (float along = PlatformFront + 1.5f; along < PlatformBack; along += 1.5f)
            rails += Box({0.05f, Rail, 0.05f}, SafetyYellow).At(x, PlatformTop, along);
        rails += Box({0.06f, 0.06f, depth}, SafetyYellow).At(x, PlatformTop + Rail, middle);
    }
    platform += rails;
    return platform.As(Surroundings);
}

/// A coarse vessel with its head and drives, which the table shows in place of the full one.
Model TableVessel() {
    PwrVesselShape shape;
    const float out = shape.innerRadius + shape.wall;
    Model vessel = Lathe({{0, 0},
                          {out, 1.5f},
                          {out, shape.flangeHeight},
                          {out + 0.35f, shape.flangeHeight},
                          {out + 0.35f, shape.flangeHeight + 0.8f},
                          {out * 0.8f, shape.flangeHeight + 1.8f},
                          {0, shape.flangeHeight + 2.2f}},
                         Metal(0x8e969e), 24);
    vessel += Cylinder(1.4f, shape.driveTop - shape.flangeHeight - 2.0f, DarkSteel, -1, 16)
                  .At(0, shape.flangeHeight + 2.0f, 0);
    return vessel;
}

/// A coarse generator, its outline turned with few sides, which the table shows in place of the
/// full one.
Model TableGenerator(const SteamGeneratorShape& s) {
    const float top = SteamGeneratorHeight(s) - s.supportHeight;
    Model generator = Lathe({{0, 0},
                             {s.lowerRadius, s.lowerRadius},
                             {s.lowerRadius, s.coneBottom},
                             {s.upperRadius, s.coneTop},
                             {s.upperRadius, s.drumTop},
                             {0.5f, top},
                             {0, top}},
                            Metal(0x8e969e), 16);
    return generator.At(0, s.supportHeight, 0);
}

}  // namespace

// The inside of a pressurised-water unit's containment: reactor, four steam generators, coolant
// pumps and loops, pressuriser, spent-fuel pool with its refuelling machine, and the polar crane.
ORVANTA_MODEL(pwr_reactor_hall) {
    Model hall;
    const Model vessel = PwrVessel({});
    const Vec3 head = vessel.Find("closure_head")->pose.position;
    hall += vessel.Frozen().At(0, VesselBase, 0).As(Detail);
    hall += TableVessel().At(0, VesselBase, 0).As(TableOnly) + Shield();
    const Model generator = SteamGenerator(GeneratorShape());
    const Model tableGenerator = TableGenerator(GeneratorShape());
    const Model pump = CoolantPump(40, true).As(Detail) + CoolantPump(12, false).As(TableOnly);
    for (std::size_t loop = 0; loop < OutletYaws.size(); ++loop) {
        const float outlet = OutletYaws[loop], inlet = InletYaws[loop];
        const Model placed = Facing(generator, outlet, GeneratorRadius).At(0, PlinthTop, 0);
        hall += placed.As(Detail);
        hall += Facing(tableGenerator, outlet, GeneratorRadius).At(0, PlinthTop, 0).As(TableOnly);
        hall += Cylinder(2.0f, PlinthTop, Concrete, -1, 32).At(Toward(outlet, GeneratorRadius, 0));
        hall += Loop(outlet, inlet, placed, 24).As(Detail) +
                Loop(outlet, inlet, placed, 8).As(TableOnly);
        hall += SecondaryLines(outlet, placed).As(Surroundings);
        hall += Facing(pump + CoolantPumpShaft(), inlet, PumpRadius);
    }
    hall += Pressuriser() + SpentFuelPool() + PolarCrane() + Containment() + Platform();
    hall += WallWalkway({.wall = std::sqrt(Radius * Radius - WalkwayZ * WalkwayZ) - 0.2f,
                         .end = WalkwayEnd,
                         .top = WalkwayTop,
                         .z = WalkwayZ,
                         .width = 1.6f,
                         .bracket = {1.4f, 1.0f, 0.25f}});
    hall.Anchor("reactor", head + Vec3{0, VesselBase, 0});
    hall.Anchor("walkway_end", {WalkwayEnd + 0.8f, WalkwayTop, WalkwayZ});
    // On the front right steam generator's shell and the front pump's motor, toward the platform.
    const Vec3 frontGenerator = Toward(135, GeneratorRadius, 0);
    const Vec3 frontPump = Toward(180, PumpRadius, 0);
    hall.Anchor("steam_generator", frontGenerator + Toward(170, 1.73f, PlinthTop + 10));
    hall.Anchor("coolant_pump", frontPump + Toward(195, 1.005f, 14.2f));
    return hall;
}

}  // namespace Modeller
