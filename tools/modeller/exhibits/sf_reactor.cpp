#include <cmath>
#include <string_view>

#include "modeller/kit/arrays.h"
#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/pipe.h"
#include "modeller/kit/regions.h"
#include "modeller/machines/intermediate_heat_exchanger.h"
#include "modeller/machines/railing.h"
#include "modeller/machines/sodium_pump.h"
#include "modeller/machines/square_hall.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// The pool of a sodium-cooled fast reactor of about 1,500 MW of heat, its axis on y, in its
// concrete pit. The basement floor is at 0 and the operating floor level with the roof's top.
constexpr float MainRadius = 6.45f, MainWall = 0.06f, MainBottom = 1.3f;
constexpr float GuardRadius = 6.75f, GuardWall = 0.05f, GuardBottom = 0.75f;
constexpr float KnuckleHeight = 1.3f;  ///< Of the dished bottom, from its lowest point.
constexpr float RoofBottom = 11.0f, RoofTop = 12.2f, RoofRadius = 6.98f;
constexpr float SodiumLevel = 9.9f;
constexpr float PitRadius = 9.5f, PitCavity = 7.0f, PitLedge = 6.85f, PitBase = 0.6f;

// Inside the pool: the diagrid that carries the core, the core, and the inner vessel that parts
// the hot pool above the core from the cold pool round it.
constexpr float DiagridBottom = 2.6f, DiagridTop = 3.2f, DiagridRadius = 2.7f;
constexpr float RedanRadius = 5.1f, RedanKnee = 6.2f, RedanTop = 10.4f, RedanWall = 0.05f;
constexpr float CoreBottom = DiagridTop, CoreTop = 6.9f;
constexpr float FuelBottom = 4.4f, FuelTop = 5.7f;
constexpr float AboveCoreBottom = 7.4f, AboveCoreRadius = 1.5f;

// Where the pumps and exchangers hang, by yaw (0 is +z, the back; 180 faces the visitor). The cut
// passes through the pump at 180 and the exchanger at 90, so both show their insides.
constexpr float PumpCircle = 5.75f, ExchangerCircle = 4.3f;
constexpr float PumpYaws[] = {180, 0, 270};
constexpr float ExchangerYaws[] = {90, 45, 315, 225};

/// The sodium is cut back behind the steel, so that what stands in it shows in the round.
constexpr float SodiumRecess = 0.8f;

constexpr Material HotSodium = Sodium;
const Material ColdSodium = Sodium.Shade(0.8f);
constexpr Material CoverGas = Paint(0xaec8f2).Clear(0.5f);
constexpr Material BlanketFuel = Paint(0xa89560).Solid();
constexpr Material Absorber = Paint(0x3a3f47).Solid();
const Material OuterFuel = Fuel.Shade(0.85f);
/// The pit is building, not machine: its cut shows the concrete, so the vessels' cuts stand out.
constexpr Material PitConcrete = Concrete.Solid();

/// A thin round bar standing on the origin, with few sides: posts, drive lines, rod drives.
Model Rod(float radius, float height, Material material, int sides = 12) {
    return Lathe({{0, 0}, {radius, 0}, {radius, height}, {0, height}}, material, sides);
}

Vec3 AtYaw(float radius, float yaw, float height) {
    return {radius * std::sin(Radians(yaw)), height, radius * std::cos(Radians(yaw))};
}

/// A dished bottom and straight wall up to `top`, as a shell `wall` thick, outer radius `radius`.
Model DishedVessel(float radius, float wall, float bottom, float top, Material material,
                   int segments) {
    constexpr int Steps = 6;
    std::vector<Vec2> outer, inner;
    for (int i = 0; i <= Steps; ++i) {
        const float t = Pi / 2 * static_cast<float>(i) / Steps;
        outer.push_back({radius * std::sin(t), bottom + KnuckleHeight * (1 - std::cos(t))});
        inner.push_back({(radius - wall) * std::sin(t),
                         bottom + wall + (KnuckleHeight - wall) * (1 - std::cos(t))});
    }
    std::vector<Vec2> profile = outer;
    profile.push_back({radius, top});
    profile.push_back({radius - wall, top});
    for (auto point = inner.rbegin(); point != inner.rend(); ++point) profile.push_back(*point);
    return Lathe(profile, material, segments);
}

/// The inner vessel: a cone up from the diagrid's rim, then straight up past the sodium's level.
Model Redan() {
    return Lathe({{DiagridRadius, DiagridTop - 0.2f},
                  {RedanRadius, RedanKnee},
                  {RedanRadius, RedanTop},
                  {RedanRadius - RedanWall, RedanTop},
                  {RedanRadius - RedanWall, RedanKnee + 0.05f},
                  {DiagridRadius - 0.05f, DiagridTop - 0.15f},
                  {DiagridRadius, DiagridTop - 0.2f}},
                 Steel);
}

/// The core's zones as nested hexagonal rings, for the table, where each subassembly is too fine.
Model TableCore(float radius) {
    constexpr int Hexagon = 6;
    const auto ring = [&](float outer, float inner, float bottom, float top, Material material) {
        return Lathe(
                   {{inner, bottom}, {outer, bottom}, {outer, top}, {inner, top}, {inner, bottom}},
                   material, Hexagon)
            .TurnY(30);
    };
    const float fuel = radius * 4 / 7.5f, outerFuel = radius * 6 / 7.5f;
    const float blanket = radius * 7 / 7.5f;
    Model core = ring(blanket, 0, CoreBottom, FuelBottom, Steel);
    core += ring(blanket, 0, FuelTop, CoreTop - 0.2f, Steel);
    core += ring(fuel, 0, FuelBottom, FuelTop, Fuel);
    core += ring(outerFuel, fuel, FuelBottom, FuelTop, OuterFuel);
    core += ring(blanket, outerFuel, FuelBottom, FuelTop, BlanketFuel);
    core += ring(radius, blanket, CoreBottom, CoreTop - 0.2f, Steel);
    return core.As(TableOnly);
}

/// Hexagonal subassemblies on a triangular pitch: inner and outer fuel, a ring of breeding
/// blanket, steel reflectors outside, and absorber rods among the fuel.
Model Core() {
    constexpr int Rings = 7;
    constexpr float Pitch = 0.27f, Gap = 0.02f;
    const float circumradius = (Pitch - Gap) / std::sqrt(3.0f);
    std::vector<Vec2> hexagon;
    for (int corner = 0; corner < 6; ++corner) {
        const float angle = Radians(30.0f + 60.0f * static_cast<float>(corner));
        hexagon.push_back({circumradius * std::cos(angle), circumradius * std::sin(angle)});
    }
    const auto prism = [&](float bottom, float top, Material material) {
        return Extrude(hexagon, top - bottom, material, 0).TurnX(-90).At(0, bottom, 0);
    };
    const Model lower = prism(CoreBottom, FuelBottom, Steel);
    const Model upper = prism(FuelTop, CoreTop - 0.2f, Steel);
    Model core;
    for (int q = -Rings; q <= Rings; ++q) {
        for (int r = -Rings; r <= Rings; ++r) {
            const int ring = std::max({std::abs(q), std::abs(r), std::abs(q + r)});
            if (ring > Rings) continue;
            const Vec3 at{Pitch * (static_cast<float>(q) + static_cast<float>(r) / 2), 0,
                          Pitch * static_cast<float>(r) * std::sqrt(3.0f) / 2};
            const bool absorber = ring == 3 && (q == 0 || r == 0 || q + r == 0);
            Material active = ring <= 3 ? Fuel : ring <= 5 ? OuterFuel : BlanketFuel;
            if (absorber) active = Absorber;
            if (ring == Rings) {
                core += prism(CoreBottom, CoreTop - 0.2f, Steel).At(at);
                continue;
            }
            core += lower.At(at) + upper.At(at) + prism(FuelBottom, FuelTop, active).At(at);
            // The handling head that the refuelling machine grips.
            core += Cylinder(0.07f, 0.2f, DarkSteel).At(at + Vec3{0, CoreTop - 0.2f, 0}).As(Detail);
        }
    }
    core = core.As(Detail);
    core += TableCore(Pitch * (static_cast<float>(Rings) + 0.5f));
    core.Anchor("core", {0, (FuelBottom + FuelTop) / 2, -1.0f}, 90);
    return core;
}

Model Diagrid() {
    Model diagrid =
        Cylinder(DiagridRadius, DiagridTop - DiagridBottom, DarkSteel).At(0, DiagridBottom, 0);
    // The skirt that carries it down to the vessel's floor.
    diagrid += Lathe({{DiagridRadius * 0.8f, MainBottom + 0.08f},
                      {DiagridRadius * 1.15f, MainBottom + 0.2f},
                      {DiagridRadius * 0.95f, DiagridBottom},
                      {DiagridRadius * 0.9f, DiagridBottom},
                      {DiagridRadius * 1.08f, MainBottom + 0.24f},
                      {DiagridRadius * 0.75f, MainBottom + 0.1f},
                      {DiagridRadius * 0.8f, MainBottom + 0.08f}},
                     Steel);
    return diagrid;
}

/// Hangs from the small plug over the core: it guides the control rods and holds the sensors.
Model AboveCoreStructure() {
    Model structure =
        Tube(AboveCoreRadius, AboveCoreRadius - 0.06f, RoofBottom - AboveCoreBottom, Steel)
            .At(0, AboveCoreBottom, 0);
    structure += Cylinder(AboveCoreRadius, 0.25f, Steel).At(0, AboveCoreBottom, 0);
    for (const float yaw : {30.0f, 90.0f, 150.0f, 210.0f, 270.0f, 330.0f}) {
        const Vec3 at = AtYaw(0.8f, yaw, AboveCoreBottom - 0.3f);
        structure += Rod(0.06f, RoofTop + 1.5f - at.y, Stainless).At(at).As(Detail);
    }
    return structure;
}

/// The roof slab and its two eccentric plugs, which turn to bring the refuelling arm over any
/// subassembly; the small plug carries the above-core structure and the rod drives on top.
Model Roof() {
    Model roof = Cylinder(RoofRadius, RoofTop - RoofBottom, GreyPaint).At(0, RoofBottom, 0);
    constexpr float LargePlug = 3.2f, SmallPlug = 1.85f;
    const Vec3 largeAt{0, RoofTop, 0.35f};
    roof += Tube(LargePlug + 0.08f, LargePlug, 0.04f, DarkSteel).At(largeAt).As(Detail);
    roof += Cylinder(LargePlug, 0.14f, Paint(0xb9c0c7)).At(largeAt);
    roof += Tube(SmallPlug + 0.08f, SmallPlug, 0.18f, DarkSteel).At(0, RoofTop, 0).As(Detail);
    roof += Cylinder(SmallPlug, 0.28f, Paint(0xd3d8dc)).At(0, RoofTop, 0);
    // Control-rod drive mechanisms, standing on the small plug above the rods they move.
    for (const float yaw : {30.0f, 90.0f, 150.0f, 210.0f, 270.0f, 330.0f}) {
        const Vec3 at = AtYaw(0.8f, yaw, RoofTop + 0.28f);
        roof += Rod(0.16f, 1.3f, WhitePaint, 16).At(at);
        roof += Rod(0.12f, 0.2f, SafetyYellow, 16).At(at + Vec3{0, 1.3f, 0});
    }
    roof.Anchor("rotating_plugs", {-0.9f, RoofTop + 0.28f, 0.9f});
    return roof;
}

/// The pools of sodium and the argon above them. Hot above the core within the inner vessel,
/// cold round it, both up to one level.
Model Coolant() {
    std::vector<Vec2> cold;
    constexpr int Steps = 10;
    const float inner = MainRadius - MainWall;
    for (int i = 0; i <= Steps; ++i) {
        const float t = Pi / 2 * static_cast<float>(i) / Steps;
        cold.push_back({inner * std::sin(t),
                        MainBottom + MainWall + (KnuckleHeight - MainWall) * (1 - std::cos(t))});
    }
    cold.insert(cold.end(), {{inner, SodiumLevel},
                             {RedanRadius, SodiumLevel},
                             {RedanRadius, RedanKnee},
                             {DiagridRadius, DiagridTop - 0.2f},
                             {0, DiagridTop - 0.2f}});
    // Seen only where the cut lays it open, so turned with fewer faces.
    constexpr int Segments = 40;
    Model coolant = Lathe(cold, ColdSodium, Segments);
    coolant += Lathe({{0, DiagridTop},
                      {DiagridRadius - 0.05f, DiagridTop},
                      {RedanRadius - RedanWall, RedanKnee + 0.05f},
                      {RedanRadius - RedanWall, SodiumLevel},
                      {0, SodiumLevel}},
                     HotSodium, Segments);
    coolant += Cylinder(inner, RoofBottom - SodiumLevel - 0.04f, CoverGas, 0)
                   .At(0, SodiumLevel + 0.02f, 0);
    coolant.Anchor("hot_pool", {-SodiumRecess, 8.6f, -2.6f}, 90);
    coolant.Anchor("cover_gas", {-SodiumRecess, (SodiumLevel + RoofBottom) / 2, -3.6f}, 90);
    return coolant;
}

/// Each pump drives the cold sodium down a pipe into the diagrid, which spreads it under the core.
Model Pumps(Model& shafts) {
    const SodiumPumpShape shape{.depth = RoofTop - 2.35f};
    const float outlet = RoofTop + SodiumPumpOutletHeight(shape);
    Model pumps;
    for (const float yaw : PumpYaws) {
        const Vec3 at = AtYaw(PumpCircle, yaw, RoofTop);
        pumps += SodiumPumpBody(shape).TurnY(yaw + 180).At(at);
        shafts += SodiumPumpShaft(shape).At(at).Moving("pump_shaft", at);
        pumps +=
            Pipe({AtYaw(PumpCircle - 0.4f, yaw, outlet), AtYaw(DiagridRadius - 0.3f, yaw, outlet)},
                 0.25f, DarkSteel, 16);
    }
    return pumps;
}

/// The exchangers, and the secondary pipes that rise from their heads and go out to the steam
/// generators beyond the pit. The one in the cut sends its pipes away behind it.
Model Exchangers() {
    const HeatExchangerShape shape{.depth = RoofTop - 3.0f};
    constexpr float PipeRise = 2.4f, PipeOut = 10.4f, PipeRadius = 0.22f;
    // Lagged and clad in sheet metal, as sodium pipes are kept warm above its melting point.
    constexpr Material PipeCladding = Stainless;
    Model exchangers;
    for (const float yaw : ExchangerYaws) {
        const Model exchanger = IntermediateHeatExchanger(shape).TurnY(yaw);
        const Vec3 at = AtYaw(ExchangerCircle, yaw, RoofTop);
        exchangers += exchanger.At(at);
        const float away = yaw == ExchangerYaws[0] ? yaw - 22 : yaw;
        for (const char* nozzle : {"secondary_inlet", "secondary_outlet"}) {
            const Vec3 top = exchanger.Find(nozzle)->pose.position + at;
            const float spread = std::string_view(nozzle) == "secondary_inlet" ? -6.0f : 6.0f;
            const Vec3 out = AtYaw(PipeOut, away + spread, top.y + PipeRise);
            exchangers += Pipe(
                Rounded({top, top + Vec3{0, PipeRise, 0}, out, Vec3{out.x, -0.3f, out.z}}, 0.8f, 4),
                PipeRadius, PipeCladding, 12);
        }
    }
    return exchangers;
}

/// The concrete pit: base, wall and the ledge that carries the roof; its top is the floor.
Model Pit() {
    return Lathe({{0, 0},
                  {PitRadius, 0},
                  {PitRadius, RoofTop},
                  {PitCavity, RoofTop},
                  {PitCavity, RoofBottom},
                  {PitLedge, RoofBottom},
                  {PitLedge, PitBase},
                  {0, PitBase}},
                 PitConcrete);
}

/// A railing along an arc of the operating floor, from one yaw to another.
Model ArcRailing(float radius, float fromYaw, float toYaw) {
    constexpr float Height = 1.05f, PostSpacing = 1.6f;
    const float length = radius * Radians(toYaw - fromYaw);
    const int posts = std::max(2, static_cast<int>(length / PostSpacing) + 1);
    Model railing;
    std::vector<Vec3> top, middle;
    for (int i = 0; i <= 2 * (posts - 1); ++i) {
        const float yaw = fromYaw + (toYaw - fromYaw) * static_cast<float>(i) /
                                        static_cast<float>(2 * (posts - 1));
        top.push_back(AtYaw(radius, yaw, RoofTop + Height));
        middle.push_back(AtYaw(radius, yaw, RoofTop + Height / 2));
        if (i % 2 == 0)
            railing += Rod(0.025f, Height, SafetyYellow, 6).At(AtYaw(radius, yaw, RoofTop));
    }
    railing += Pipe(top, 0.025f, SafetyYellow, 8) + Pipe(middle, 0.02f, SafetyYellow, 8);
    return railing;
}

/// The hall round the pit: its basement floor, walls, lamps and roof. A door gives the scale.
Model Hall() {
    constexpr float Half = 16, Height = 22, Wall = 0.4f, FrontFloor = -4;
    Model hall =
        SquareHall({.half = Half, .height = Height, .wall = Wall, .frontFloor = FrontFloor});
    Model walls;
    walls += Box({1.0f, 2.1f, 0.1f}, DarkPaint).At(-Half + 3, 0, -Half);
    walls += Box({0.12f, 0.04f, 0.08f}, Steel).At(-Half + 3.35f, 1.0f, -Half - 0.05f);
    for (float along = -Half + 4; along < Half; along += 8) {
        walls += Box({2.4f, 0.25f, 0.3f}, Lamplight).At(along, Height - 3, Half - 0.15f);
        walls += Box({2.4f, 0.25f, 0.3f}, Lamplight).At(along, Height - 3, -Half + 0.15f);
        walls += Box({0.3f, 0.25f, 2.4f}, Lamplight).At(-Half + 0.15f, Height - 3, along);
        walls += Box({0.3f, 0.25f, 2.4f}, Lamplight).At(Half - 0.15f, Height - 3, along);
    }
    return hall + walls.As(Surroundings);
}

}  // namespace

// A sodium-cooled fast reactor's pool, cut open at the front right to show the core, the pumps and
// heat exchangers that hang in the sodium, and the roof with its rotating plugs.
ORVANTA_MODEL(sf_reactor) {
    Model shafts;
    Model steel =
        DishedVessel(MainRadius, MainWall, MainBottom, RoofBottom, Stainless, RoundSegments);
    steel.Anchor("main_vessel", {MainRadius - MainWall / 2, 4.5f, 0});
    // The guard vessel shows only at the cut, so it is turned with fewer faces.
    steel += DishedVessel(GuardRadius, GuardWall, GuardBottom, RoofBottom, Steel, 36);
    steel.Anchor("guard_vessel", {0, 4.5f, -(GuardRadius - GuardWall / 2)}, 90);
    steel += Redan() + Diagrid() + Core() + AboveCoreStructure() + Roof();
    steel += Pumps(shafts) + Exchangers();

    // Just off the axes, on which the parts stand, so that the cut meets no edge end-on.
    constexpr float Off = 0.005f;
    const Region cut = FrontQuarter({Off, 0, -Off});
    Model reactor = steel.Cut(cut);
    reactor += Coolant().Cut(FrontQuarter({-SodiumRecess + Off, 0, SodiumRecess - Off}));
    reactor += shafts;
    Model pit = Pit().Cut(cut);
    reactor += pit.As(Walkable);
    // Railings are too thin for the table.
    Model railings = ArcRailing(PitRadius - 0.15f, -180, 90);
    railings += Railing({{-0.15f, RoofTop, -PitCavity}, {-0.15f, RoofTop, -PitRadius + 0.15f}});
    railings += Railing({{PitCavity, RoofTop, 0.15f}, {PitRadius - 0.15f, RoofTop, 0.15f}});
    reactor += railings.As(Detail);
    reactor += Hall();
    return reactor;
}

}  // namespace Modeller
