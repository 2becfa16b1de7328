#include <cmath>

#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/pipe.h"
#include "modeller/kit/regions.h"
#include "modeller/machines/francis_turbine.h"
#include "modeller/machines/hall_roof.h"
#include "modeller/machines/railing.h"
#include "modeller/machines/salient_pole_generator.h"
#include "modeller/machines/spherical_valve.h"
#include "modeller/machines/standing_figure.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// The machine hall of a dam's power house: three units in a row along x, the penstocks coming
// in from upstream at +z and the draft tubes leaving toward the tailrace at -z. The hall's floor
// is the top of the generators; the unit nearest the erection bay stands in an open pit, cut
// away at its front right, so that it shows whole from the penstock down to the draft tube.
constexpr float HalfLength = 30, Front = -12, Back = 12.5;  ///< The walls' inner faces.
constexpr float Wall = 0.5f, WallHeight = 19, Slab = 0.3f;
constexpr float CutX = 9, UnitSpacing = 14;
constexpr std::array<float, 3> Units{CutX, CutX - UnitSpacing, CutX - 2 * UnitSpacing};

const SalientPoleGeneratorShape Generator{};
/// The stator frame's top stands a little above the floor, whose slab closes round it.
const float GeneratorFoot = 0.1f - (Generator.coreFoot + Generator.coreHeight + 0.5f);

FrancisTurbineShape CutTurbine() {
    FrancisTurbineShape turbine;
    // Out under the front wall, toward the tailrace.
    turbine.draftTube.outletLength = -Front + 0.25f;
    return turbine;
}
const FrancisTurbineShape Turbine = CutTurbine();

/// The turbine's shaft meets the generator's at their coupling flanges.
const float VaneLevel = GeneratorFoot + Generator.shaftFoot - Turbine.shaftTop;
const float TurbineFloor = VaneLevel - 1.6f;
const float TrenchFloor = VaneLevel + DraftTubeBottom(Turbine.draftTube) - 0.25f;
const float Bottom = TrenchFloor - 0.5f;

/// The pit that the cut unit stands in, and the trench in its floor for the draft tube.
constexpr Vec2 PitMin{CutX - 6.2f, Front}, PitMax{CutX + 6.2f, 9};
constexpr Vec2 TrenchMin{CutX - 2.6f, Front}, TrenchMax{CutX + 2.6f, 2.5f};

const SphericalValveShape Valve{};
const Vec3 ValveAt = SpiralInlet(Turbine.spiral) + Vec3{CutX, VaneLevel, 0.01f};

constexpr float RailTop = 14;  ///< Of the crane rails.
constexpr float CraneX = -12;  ///< Between two units, its hook clear of both.

/// Concrete over the rectangle from `a` to `b`, from `low` up to `high`, meeting its
/// neighbours flush.
Model Block(Vec2 a, Vec2 b, float low, float high, Material material) {
    return Box({b.x - a.x, high - low, b.y - a.y}, material, 0)
        .At((a.x + b.x) / 2, low, (a.y + b.y) / 2);
}

/// The power house's concrete below the hall: the machine floor round the pit, the pit's floor
/// round the trench, and the mass under both, in which the other units' turbines are buried.
/// The slabs meet flush, so that no face lies in the plane of another.
Model Substructure() {
    const Material floor = Concrete.Shade(0.9f), mass = DarkConcrete;
    const Vec2 hallMin{-HalfLength, Front}, hallMax{HalfLength, Back};
    const std::array<std::pair<Vec2, Vec2>, 3> round{{{hallMin, {PitMin.x, Back}},
                                                      {{PitMax.x, Front}, hallMax},
                                                      {{PitMin.x, PitMax.y}, {PitMax.x, Back}}}};
    const std::array<std::pair<Vec2, Vec2>, 3> pitFloor{
        {{PitMin, {TrenchMin.x, PitMax.y}},
         {{TrenchMax.x, PitMin.y}, PitMax},
         {{TrenchMin.x, TrenchMax.y}, {TrenchMax.x, PitMax.y}}}};
    Model walked, below;
    for (const auto& [a, b] : round) {
        walked += Block(a, b, -Slab, 0, floor);
        below += Block(a, b, Bottom, -Slab, mass);
    }
    for (const auto& [a, b] : pitFloor) {
        walked += Block(a, b, TurbineFloor - Slab, TurbineFloor, floor);
        below += Block(a, b, Bottom, TurbineFloor - Slab, mass);
    }
    below += Block(TrenchMin, TrenchMax, Bottom, TrenchFloor, mass);
    return walked.As(Walkable | Surroundings) + below.As(Surroundings);
}

/// The same concrete for the table, in blocks a little apart, which its simplified copy keeps
/// whole where blocks that meet flush would be merged out of shape.
Model TableBlock() {
    constexpr float Gap = 0.02f;
    const std::array<std::array<float, 6>, 7> blocks{{
        {-HalfLength, Front, PitMin.x - Gap, Back, Bottom, 0},
        {PitMax.x + Gap, Front, HalfLength, Back, Bottom, 0},
        {PitMin.x, PitMax.y + Gap, PitMax.x, Back, Bottom, 0},
        {PitMin.x, Front, TrenchMin.x - Gap, PitMax.y, Bottom, TurbineFloor},
        {TrenchMax.x + Gap, Front, PitMax.x, PitMax.y, Bottom, TurbineFloor},
        {TrenchMin.x, TrenchMax.y + Gap, TrenchMax.x, PitMax.y, Bottom, TurbineFloor},
        {TrenchMin.x, Front, TrenchMax.x, TrenchMax.y, Bottom, TrenchFloor},
    }};
    Model block;
    for (const auto& [x0, z0, x1, z1, low, high] : blocks) {
        block +=
            Box({x1 - x0, high - low, z1 - z0}, Concrete).At((x0 + x1) / 2, low, (z0 + z1) / 2);
    }
    return block.As(TableOnly);
}

/// Piers from the pit's floor carry a ring beam, on which the generator's bracket and stator
/// stand; they keep clear of the spiral case, its inlet and the trench.
Model GeneratorSupport() {
    const float beamFoot = GeneratorFoot - 0.8f;
    Model support = Tube(5.3f, 2.9f, 0.8f, Concrete, -1, 64).At(0, beamFoot, 0);
    constexpr float PierRadius = 4.85f;
    for (const float yaw : {0.0f, 125.0f, 235.0f, 270.0f, 320.0f}) {
        const float a = Radians(yaw);
        support += Box({0.8f, beamFoot - TurbineFloor + 0.1f, 0.8f}, Concrete)
                       .TurnY(yaw)
                       .At(PierRadius * std::sin(a), TurbineFloor, PierRadius * std::cos(a));
    }
    return support.Cut(FrontQuarter({0.01f, 0, -0.01f})).At(CutX, 0, 0);
}

/// Blocks under the spiral's inlet and its far side, and saddles under the draft tube's outlet
/// and the penstock, each reaching up into what it carries.
Model Pedestals() {
    Model blocks;
    const float x = Turbine.spiral.inletCentre;
    for (const Vec2 at : {Vec2{x, 1.2f}, Vec2{x, 2.4f}, Vec2{-3.45f, 0}, Vec2{0, 3.1f}})
        blocks += Box({0.5f, 1.3f, 0.5f}, Concrete).At(CutX + at.x, TurbineFloor, at.y);
    const DraftTubeShape& d = Turbine.draftTube;
    const float outletFoot = VaneLevel + DraftTubeBottom(d);
    for (const float z : {-6.0f, -9.5f})
        blocks +=
            Box({2.0f, outletFoot - TrenchFloor + 0.4f, 1.0f}, Concrete).At(CutX, TrenchFloor, z);
    blocks += Box({1.4f, 0.9f, 0.8f}, Concrete).At(ValveAt.x, TurbineFloor, 8.2f);
    return blocks;
}

/// The inlet valve and the penstock up to it, cut open along their axis on the side toward
/// the erection bay.
Model InletValve() {
    WetParts parts = SphericalValve(Valve);
    const float from = Valve.length, to = PitMax.y + 3.5f;
    constexpr float Radius = 1.0f;
    parts.dry += Cylinder(Valve.bore + 0.3f, 0.15f, DarkSteel).AlongZ().At(0, 0, from + 0.01f);
    parts.dry += Cylinder(Radius + 0.1f, 0.4f, DarkSteel).AlongZ().At(0, 0, from + 0.5f);
    parts.dry += Cylinder(Radius, to - from, GreyPaint, -1, 48).AlongZ().At(0, 0, from + 0.02f);
    parts.water += Cylinder(Radius - 0.05f, to - from - 0.05f, ColdWater, -1, 48)
                       .AlongZ()
                       .At(0, 0, from - 0.1f);
    parts.dry.Anchor("penstock", {-0.5f, 0.87f * Radius, PitMax.y - 0.8f});
    return JoinedCutBy(parts, {0.01f, 0, 0}, {1, 0, 0}).At(ValveAt);
}

/// The unit that is cut open: the generator on its support over the turbine, one shaft
/// through both.
Model CutUnit() {
    Model unit = SalientPoleGenerator(Generator).At(CutX, GeneratorFoot, 0);
    unit += FrancisTurbine(Turbine).At(CutX, VaneLevel, 0);
    return unit + GeneratorSupport() + Pedestals() + InletValve();
}

/// What shows of the other units above the floor: the stator frame's rim, the upper bracket
/// and the exciter, turning on the shaft's top.
Model UnitTop(float x) {
    SalientPoleGeneratorShape shape = Generator;
    shape.cutAway = false;
    const Model whole = SalientPoleGenerator(shape).At(x, GeneratorFoot, 0);
    Model top = whole.Within(HalfSpace({0, -Slab / 2, 0}, {0, 1, 0}));
    // Chequer plates close the floor inside the stator's bore, under the bracket's arms.
    top += Tube(Generator.bore, Generator.shaftRadius + 0.1f, 0.14f, DarkSteel, 0.01f, 64)
               .At(x, -0.1f, 0);
    return top;
}

/// Where the stair down into the pit runs, along its wall on the far side from the cut.
constexpr float StairFrom = PitMin.x + 0.02f, StairTo = StairFrom + 0.8f;

/// Railings round the pit on the machine floor, open at the stair's head, and round the trench
/// on the pit's floor.
Model Railings() {
    constexpr float Edge = 0.15f;
    Model railings = Railing({{PitMin.x - Edge, 0, Front}, {PitMin.x - Edge, 0, PitMax.y + Edge}});
    railings += Railing({{StairTo + 0.1f, 0, PitMax.y + Edge},
                         {PitMax.x + Edge, 0, PitMax.y + Edge},
                         {PitMax.x + Edge, 0, Front}});
    railings += Railing({{TrenchMin.x - Edge, TurbineFloor, Front},
                         {TrenchMin.x - Edge, TurbineFloor, TrenchMax.y + Edge},
                         {TrenchMax.x + Edge, TurbineFloor, TrenchMax.y + Edge},
                         {TrenchMax.x + Edge, TurbineFloor, Front}});
    return railings.As(Detail);
}

/// A steel stair from the machine floor down to the pit's floor: stringers, treads and a hand
/// rail on the open side.
Model Stair() {
    constexpr float Rise = 0.18f, Going = 0.25f, Width = StairTo - StairFrom;
    const int steps = static_cast<int>(std::round(-TurbineFloor / Rise));
    const float rise = -TurbineFloor / static_cast<float>(steps);
    const float run = Going * static_cast<float>(steps), foot = PitMax.y - run;
    const float middle = (StairFrom + StairTo) / 2;
    Model stair;
    for (const float x : {StairFrom + 0.06f, StairTo - 0.06f})
        stair += Strut({x, -0.2f, PitMax.y + 0.1f}, {x, TurbineFloor - 0.1f, foot - 0.05f}, 0.12f,
                       DarkPaint);
    for (int k = 1; k < steps; ++k) {
        const float y = -rise * static_cast<float>(k);
        stair += Box({Width - 0.2f, 0.04f, Going + 0.03f}, DarkSteel, 0.005f)
                     .At(middle, y - 0.04f, PitMax.y - Going * (static_cast<float>(k) + 0.5f));
    }
    // The hand rail follows the treads' nosing a metre above it, on posts from the stringer.
    constexpr float Rail = 1.0f;
    const float x = StairTo - 0.06f;
    const auto nosing = [&](float z) { return -(PitMax.y - z) * rise / Going; };
    const float top = PitMax.y - 0.2f, bottom = foot + 0.3f;
    // A level bar sheared to the pitch, which keeps its corners where a turned one would drift.
    stair += Box({0.05f, 0.05f, top - bottom}, SafetyYellow, 0)
                 .At(x, 0, (top + bottom) / 2)
                 .Warped([&](Vec3 p) {
                     return Vec3{p.x, p.y + nosing(p.z) + Rail, p.z};
                 });
    for (float z = top; z > bottom - 0.01f; z -= (top - bottom) / 8)
        stair += Cylinder(0.022f, Rail, SafetyYellow, -1, 6).At(x, nosing(z) - 0.1f, z);
    return stair.As(Detail);
}

/// The hall's columns along its long walls, and the beams on them that carry the crane rails.
Model CraneRails() {
    Model rails;
    for (const float z : {Front + 0.35f, Back - 0.35f}) {
        rails += Box({2 * HalfLength, 0.9f, 0.7f}, Concrete, 0.02f).At(0, RailTop - 1.1f, z);
        rails += Box({2 * HalfLength, 0.2f, 0.12f}, DarkSteel).At(0, RailTop - 0.2f, z);
        for (float x = -HalfLength + 2; x < HalfLength; x += 7) {
            // Over the pit the front beam spans from column to column.
            if (z < 0 && x > PitMin.x - 1 && x < PitMax.x + 1) continue;
            rails += Box({0.7f, RailTop - 1.1f, 0.7f}, Concrete).At(x, 0, z);
        }
    }
    return rails;
}

/// The overhead travelling crane: a bridge of two box girders on end carriages that run on the
/// rails, the trolley with its hoist, the hook on its ropes, and the driver's cab.
Model Crane() {
    const float span = Back - Front - 0.9f, middleZ = (Front + Back) / 2;
    Model crane;
    for (const float dx : {-1.4f, 1.4f})
        crane += Box({0.7f, 1.6f, span}, SafetyYellow).At(CraneX + dx, RailTop + 0.35f, middleZ);
    for (const float z : {Front + 0.35f, Back - 0.35f}) {
        crane += Box({4.8f, 0.8f, 0.9f}, SafetyYellow.Shade(0.85f)).At(CraneX, RailTop + 0.3f, z);
        for (const float dx : {-1.7f, 1.7f})
            crane += Cylinder(0.3f, 0.2f, DarkSteel, -1, 20)
                         .AlongZ()
                         .At(CraneX + dx, RailTop + 0.29f, z - 0.1f);
    }
    const float trolleyZ = middleZ - 3;
    const float deck = RailTop + 1.9f;
    crane += Box({3.9f, 1.0f, 2.8f}, SafetyYellow.Shade(0.9f)).At(CraneX, deck, trolleyZ);
    crane += Cylinder(0.55f, 2.4f, DarkSteel).AlongX().At(CraneX - 1.2f, deck + 1.5f, trolleyZ);
    crane += Box({0.6f, 1.0f, 1.2f}, DarkPaint).At(CraneX + 1.5f, deck + 0.95f, trolleyZ);
    constexpr float Hook = 7;
    for (const float dx : {-0.2f, 0.2f})
        crane +=
            Cylinder(0.03f, deck - Hook, DarkSteel, -1, 8).At(CraneX + dx, Hook + 0.5f, trolleyZ);
    crane += Box({0.9f, 0.8f, 0.5f}, SafetyYellow).At(CraneX, Hook, trolleyZ);
    crane += Pipe({{CraneX, Hook + 0.05f, trolleyZ},
                   {CraneX, Hook - 0.55f, trolleyZ},
                   {CraneX + 0.35f, Hook - 0.8f, trolleyZ},
                   {CraneX + 0.45f, Hook - 0.5f, trolleyZ}},
                  0.08f, DarkSteel, 10);
    // The cab hangs under the front girder near the wall, its windows toward the hall.
    const float cabZ = Front + 3;
    crane +=
        Box({1.6f, 2.1f, 1.8f}, SafetyYellow.Shade(0.9f)).At(CraneX - 1.4f, RailTop - 1.7f, cabZ);
    crane += Box({1.62f, 0.9f, 1.5f}, WindowPane).At(CraneX - 1.4f, RailTop - 0.9f, cabZ);
    crane.Anchor("crane", {CraneX + 1.4f, RailTop + 0.34f, middleZ + 2});
    return crane;
}

/// Walls, roof and lamps, the erection bay's door, the units' control cabinets and people.
Model Hall() {
    Model hall;
    const float width = 2 * HalfLength;
    for (const float z : {Front - Wall / 2, Back + Wall / 2})
        hall += Box({width + 2 * Wall + 0.2f, WallHeight, Wall}, Plaster).At(0, 0, z);
    for (const float x : {-HalfLength - Wall / 2, HalfLength + Wall / 2})
        hall += Box({Wall, WallHeight, Back - Front}, Plaster).At(x, 0, (Front + Back) / 2);
    // The pit's face under the front wall, through which the draft tube leaves.
    hall += Box({PitMax.x - PitMin.x + 1, -Bottom, Wall}, DarkConcrete, 0)
                .At(CutX, Bottom, Front - Wall / 2);
    hall += Box({width, 1.0f, 0.06f}, GreyPaint).At(0, 0, Back - 0.03f);
    for (float x = -HalfLength + 4; x < HalfLength; x += 8) {
        for (const float z : {Front + 0.15f, Back - 0.15f})
            hall += Box({2.4f, 0.25f, 0.3f}, Lamplight).At(x, RailTop - 3, z);
    }
    // Lamps on the pit's walls light the unit below the floor.
    for (const float y : {-4.0f, TurbineFloor + 3.5f}) {
        hall += Box({0.3f, 0.25f, 2.0f}, Lamplight).At(PitMin.x + 0.15f, y, -9);
        hall += Box({0.3f, 0.25f, 2.0f}, Lamplight).At(PitMax.x - 0.15f, y, 4);
        hall += Box({2.0f, 0.25f, 0.3f}, Lamplight).At(CutX - 3, y, PitMax.y - 0.15f);
    }
    hall += Box({0.1f, 6.5f, 6.0f}, DarkPaint).At(HalfLength - 0.05f, 0, 3);
    hall += Box({0.1f, 2.1f, 1.0f}, DarkPaint).At(HalfLength - 0.05f, 0, -7);
    hall += HallRoof({.halfWidth = HalfLength,
                      .back = Back,
                      .front = Front,
                      .height = WallHeight,
                      .wall = Wall,
                      .lampSpacing = 9});
    Model fittings;
    for (const float x : Units) {
        fittings += Box({1.6f, 2.0f, 0.6f}, GreyPaint).At(x - 4, 0, Back - 1.3f);
        fittings += Box({1.2f, 0.6f, 0.05f}, DarkPaint).At(x - 4, 1.2f, Back - 1.62f);
    }
    fittings += StandingFigure(BluePaint, DarkPaint).TurnY(-60).At(21, 0, 4);
    fittings += StandingFigure(SafetyYellow, DarkPaint).TurnY(200).At(-2, 0, 7);
    fittings += StandingFigure(WhitePaint, BluePaint).TurnY(30).At(CutX + 5.5f, TurbineFloor, 7.5f);
    return hall.As(Surroundings) + fittings.As(Detail);
}

}  // namespace

ORVANTA_MODEL(hydro_power_house) {
    Model house = CutUnit();
    for (std::size_t k = 1; k < Units.size(); ++k) house += UnitTop(Units[k]);
    house += Substructure() + TableBlock() + Railings() + Stair() + CraneRails() + Crane() + Hall();
    return house;
}

}  // namespace Modeller
