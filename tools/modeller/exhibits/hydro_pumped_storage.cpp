#include <cmath>

#include "modeller/kit/arrays.h"
#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/pipe.h"
#include "modeller/kit/regions.h"
#include "modeller/kit/terrain.h"
#include "modeller/machines/francis_turbine.h"
#include "modeller/machines/railing.h"
#include "modeller/machines/roadside_trees.h"
#include "modeller/machines/salient_pole_generator.h"
#include "modeller/machines/standing_figure.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// A hill with a reservoir on its top and another in the valley at its foot, cut open along the
// plane z = 0 through both of them, the waterways between them and the machine cavern deep under
// the hill's foot. The ground in front of the cut is taken away down to a meadow below the
// cavern, so that a visitor there sees the whole cut. The upper reservoir is on the right.
constexpr float Valley = 5;          ///< The valley floor's height.
constexpr float Plateau = 148;       ///< Of the hill's flattened top.
constexpr Vec2 UpperMiddle{180, 0};  ///< Of the upper reservoir's ring dam.
constexpr float PlateauRadius = 150, HillFoot = 340;
constexpr Vec2 LowerMiddle{-270, 0};
constexpr float LowerBed = -12, LowerBedRadius = 70, LowerBankRadius = 95;
constexpr float Meadow = -50;  ///< In front of the cut, and the block's foot.

// The upper reservoir: an embankment ring on the plateau, faced with asphalt on the water side.
constexpr float Crest = 168, CrestInner = 100, CrestOuter = 106;
constexpr float InnerSlope = 2, OuterSlope = 1.8f;
constexpr float UpperLevel = 158, UpperSwing = 5;  ///< Its mean level, and how far it rises.
constexpr float LowerLevel = 0, LowerSwing = 2.5f;

// The machine cavern and its pump-turbine set; the turbine's guide vanes are at VaneLevel.
constexpr float UnitX = -80, UnitZ = 12, VaneLevel = -32;
constexpr float CavernLeft = UnitX - 8.5f, CavernRight = UnitX + 15, CavernBack = 26;
constexpr float CavernFloor = VaneLevel - 8.3f, CavernWalls = VaneLevel + 14, Vault = 5;
constexpr float MachineFloor = VaneLevel + 5.1f;  ///< Round the motor-generator.
constexpr float Foundation = 0.4f;

// Surge tank, intake and tailrace outlet along the waterways.
constexpr float SurgeX = 26, SurgeTop = 172, IntakeX = 142;
constexpr float OutletX = -205;

// What the table shows: a block of the hill from the meadow up, behind the cut.
constexpr float CoreLeft = -400, CoreRight = 580, CoreBack = 191, CoreFront = -5;

constexpr Material Rockfill = Gravel;
/// How far the table's face stands in front of the cut: its copy is small, and what stands a few
/// centimetres apart at full size would meet there.
constexpr float TableOut = 1.5f;
constexpr Material LiningSteel = Paint(0x5b6770);

float Smooth(float t) {
    const float c = std::clamp(t, 0.0f, 1.0f);
    return c * c * (3 - 2 * c);
}

float Height(Vec2 p) {
    // The hill, longer along z than across, flattened on top where the reservoir was built.
    const float r = std::hypot(p.x - UpperMiddle.x, 0.8f * (p.y - UpperMiddle.y));
    const float slope = (r - PlateauRadius) / (HillFoot - PlateauRadius);
    float height = Valley + (Plateau - Valley) * (1 - Smooth(slope));
    const float onSlope = slope > 0 && slope < 1 ? std::sin(Pi * slope) : 0;
    height += onSlope * 6 * std::sin(p.x / 29) * std::cos(p.y / 37);
    // Hills beyond the valley, far off.
    height += std::min(std::max(p.y - 420, 0.0f) * 0.25f, 90.0f);
    height += std::min(std::max(std::abs(p.x - 90) - 700, 0.0f) * 0.3f, 120.0f);
    // The lower reservoir is dug into the valley floor.
    const float d = glm::distance(p, LowerMiddle);
    const float bank = (d - LowerBedRadius) / (LowerBankRadius - LowerBedRadius);
    if (bank < 1) height = std::min(height, LowerBed + (Valley - LowerBed) * std::max(bank, 0.0f));
    return height;
}

/// Grass, and gravel round the lower reservoir; the cuts show rock.
Material GroundAt(Vec3 p) {
    if (glm::distance(Vec2{p.x, p.z}, LowerMiddle) < LowerBankRadius + 2) return Gravel;
    return Grass;
}

/// Takes away what lies in front of the cut, at z < `at`.
Region Front(float at) { return HalfSpace({0, 0, at}, {0, 0, -1}); }

Region AllOf(std::initializer_list<Region> parts) {
    Region region;
    for (const Region& part : parts) region.insert(region.end(), part.begin(), part.end());
    return region;
}

/// The half-space on the side of the line a-b (in x and y) where `inside` lies.
Region Beside(Vec2 a, Vec2 b, Vec2 inside) {
    Vec2 normal{a.y - b.y, b.x - a.x};
    if (glm::dot(normal, inside - a) < 0) normal = -normal;
    return HalfSpace({a.x, a.y, 0}, {normal.x, normal.y, 0});
}

/// The cavern's hollow: upright walls under a vault of four planes, open toward the cut.
Region CavernHollow() {
    const float width = CavernRight - CavernLeft, middle = (CavernLeft + CavernRight) / 2;
    const std::array<Vec2, 5> arch{{{CavernLeft, CavernWalls},
                                    {CavernLeft + width * 0.22f, CavernWalls + Vault * 0.75f},
                                    {middle, CavernWalls + Vault},
                                    {CavernRight - width * 0.22f, CavernWalls + Vault * 0.75f},
                                    {CavernRight, CavernWalls}}};
    const Vec2 inside{middle, CavernFloor + 1};
    Region hollow = BoxRegion({{CavernLeft, CavernFloor, -2}, {CavernRight, 500, CavernBack}});
    for (std::size_t i = 0; i + 1 < arch.size(); ++i)
        hollow = AllOf({hollow, Beside(arch[i], arch[i + 1], inside)});
    return hollow;
}

Model GroundBlock() {
    // Square tiles whose edges meet on the same heights, a little larger than the block, which
    // is cut out of them so that all its sides show rock.
    constexpr int Tiles = 5;
    constexpr float Tile = (CoreRight - CoreLeft + 10) / Tiles;
    Model block;
    for (int i = 0; i < Tiles; ++i) {
        const Vec2 middle{CoreLeft - 5 + Tile * (static_cast<float>(i) + 0.5f),
                          CoreFront + Tile / 2};
        const auto height = [&](Vec2 p) { return Height(p + middle); };
        block += Terrain({Tile, Tile}, 40, height, Meadow, Grass).At(middle.x, 0, middle.y);
    }
    block = block.Painted(GroundAt).Cut(Front(0), Rock);
    block = block.Cut(HalfSpace({CoreLeft, 0, 0}, {-1, 0, 0}), Rock);
    block = block.Cut(HalfSpace({CoreRight, 0, 0}, {1, 0, 0}), Rock);
    block = block.Cut(HalfSpace({0, 0, CoreBack}, {0, 0, 1}), Rock);
    // The cavern's walls are sprayed with concrete.
    return block.Cut(CavernHollow(), DarkConcrete);
}

/// The cut's face as the table shows it: one plain slab of rock from TableOut in front of the
/// ground's own cut back into it, below its edge, since the table's simplified ground would blur
/// the rock with the grass above it. The waterways stand out through it; the cavern is open.
Model TableFace() {
    std::vector<Vec2> outline{{CoreLeft + 0.2f, Meadow + 0.2f}, {CoreRight - 0.2f, Meadow + 0.2f}};
    constexpr int Steps = 196;
    for (int i = Steps; i >= 0; --i) {
        const float x =
            CoreLeft + 0.2f + (CoreRight - CoreLeft - 0.4f) * static_cast<float>(i) / Steps;
        outline.push_back({x, Height({x, 0}) - 0.4f});
    }
    const Model plate = Extrude(outline, 5, Rock, 0).At(0, 0, -TableOut);
    return plate.Cut(CavernHollow(), DarkConcrete).As(TableOnly);
}

Model Land() {
    constexpr Vec2 Size{2600, 1300};
    const Vec2 middle{90, Size.y / 2 + CoreFront};
    const auto height = [&](Vec2 p) { return Height(p + middle); };
    const Bounds core{{CoreLeft, -100, CoreFront - 1}, {CoreRight, 800, CoreBack}};
    Model land = Terrain(Size, 110, height, Meadow, Grass)
                     .At(middle.x, 0, middle.y)
                     .Painted(GroundAt)
                     .Cut(BoxRegion(core), Grass)
                     .Cut(Front(0), Rock);
    // The meadow in front of the cut.
    land += Box({Size.x, 1, 900}, Grass, 0).At(middle.x, Meadow - 1, -450);
    return land.As(Surroundings);
}

/// A ring about the reservoir's axis from a profile of (radius, height), either way round.
Model Ring(std::vector<Vec2> profile, Material material) {
    float area = 0;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        const Vec2 a = profile[i], b = profile[(i + 1) % profile.size()];
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) std::ranges::reverse(profile);
    profile.push_back(profile.front());
    return Lathe(profile, material, 96);
}

float InnerFace(float y) { return CrestInner - InnerSlope * (Crest - y); }

/// The ring dam on the plateau with its asphalt facing, the crest road and the lined floor.
Model UpperDam() {
    constexpr float Foot = Plateau - 1;
    const float outerFoot = CrestOuter + OuterSlope * (Crest - Foot);
    Model dam =
        Ring({{InnerFace(Foot), Foot}, {outerFoot, Foot}, {CrestOuter, Crest}, {CrestInner, Crest}},
             Rockfill);
    // The facing stands a little proud of the fill's face, and reaches into it.
    const Vec2 along = glm::normalize(Vec2{InnerSlope, 1});
    const Vec2 out = Vec2{-along.y, along.x} * 0.3f;
    const Vec2 low{InnerFace(Foot), Foot}, high{CrestInner, Crest};
    Model lined = Ring({low - out, high - out, high + out, low + out}, Asphalt);
    lined += Cylinder(InnerFace(Foot) + 1, 1.4f, Asphalt, 0.1f, 96).At(0, Plateau - 1, 0);
    // The crest road, a visitor's walk round the reservoir.
    Model road = Ring({{CrestInner + 0.4f, Crest - 0.1f},
                       {CrestOuter - 0.4f, Crest - 0.1f},
                       {CrestOuter - 0.4f, Crest + 0.12f},
                       {CrestInner + 0.4f, Crest + 0.12f}},
                      Asphalt);
    const Vec3 at{UpperMiddle.x, 0, UpperMiddle.y};
    Model upper = (dam + lined).At(at) + road.At(at).As(Walkable);
    upper = upper.Cut(Front(0), Rockfill);
    // A railing along the water's side of the road, and across it where the cut ends it.
    std::vector<Vec3> edge;
    constexpr int Posts = 90;
    for (int i = 0; i <= Posts; ++i) {
        const float a = Radians(1 + 178 * static_cast<float>(i) / Posts);
        edge.push_back(at + Vec3{std::cos(a), 0, std::sin(a)} * (CrestInner + 0.6f) +
                       Vec3{0, Crest + 0.12f, 0});
    }
    upper += Railing(edge, {.material = Steel}).As(Detail);
    for (const float side : {-1.0f, 1.0f}) {
        upper += Railing({at + Vec3{side * (CrestInner + 0.6f), Crest + 0.12f, 0.8f},
                          at + Vec3{side * (CrestOuter - 0.5f), Crest + 0.12f, 0.8f}},
                         {.material = Steel})
                     .As(Detail);
    }
    return upper;
}

/// A water body that fills a basin up to `level`: an upright cylinder whose side stays inside
/// the banks however high it stands, cut a little behind the ground's cut since it moves.
Model Lake(Vec2 middle, float radius, float bottom, float level, std::string_view name) {
    Model water = Cylinder(radius, level - bottom, OpenWater, 0.2f, 96)
                      .At(middle.x, bottom, middle.y)
                      .Cut(Front(0.3f));
    return water.As(NoCollision).Moving(name, {middle.x, level, middle.y});
}

/// A tunnel or shaft seen in the cut: its lining and the water in it, the back halves left in
/// the rock; the table's copy stands as far out of the table's face. Each waterway stands out of
/// the cut by its own amount, so that where two meet no face lies in the plane of another.
Model Waterway(const std::vector<Vec2>& line, float radius, float lining, Material wall,
               float proud) {
    std::vector<Vec3> path;
    for (const Vec2 p : line) path.push_back({p.x, p.y, 0});
    const std::vector<Vec3> bent = Rounded(path, radius * 4, 6);
    const auto standing = [&](float shift) {
        Model way =
            Pipe(bent, radius + lining, wall, 24).At(0, 0, -shift).Cut(Front(-proud - shift));
        way +=
            Pipe(bent, radius, ColdWater, 24).At(0, 0, -shift).Cut(Front(-proud - shift - 0.06f));
        return way;
    };
    return standing(0).As(Detail) + standing(TableOut).As(TableOnly);
}

/// The intake on the upper reservoir's floor: a bellmouth under a cover on piers, with a rack.
Model Intake() {
    const float floor = Plateau + 0.4f;
    Model intake = Tube(5, 3, 1.2f, Concrete).At(0, floor - 0.6f, 0);
    intake += Radial(Box({1.2f, 4.4f, 1.2f}, Concrete).At(5.2f, floor, 0), 8);
    intake += Radial(Box({0.12f, 4.4f, 0.25f}, DarkSteel).At(5.3f, floor, 0), 48).As(Detail);
    intake += Cylinder(7, 1, Concrete).At(0, floor + 4.4f, 0);
    return intake.At(IntakeX, 0, 0).Cut(Front(-0.2f));
}

/// The surge tank: a shaft up from the top of the pressure shaft, standing out of the ground as
/// a tower, open at the top; its water stands at the upper reservoir's level.
Model SurgeTank() {
    constexpr float Foot = 134;
    Model tank = Tube(6, 4, SurgeTop - Foot, Concrete).At(SurgeX, Foot, 0);
    tank += Tube(6.8f, 4, 1.2f, Concrete).At(SurgeX, SurgeTop - 1.2f, 0);
    Model water = Cylinder(3.95f, UpperLevel - Foot, ColdWater).At(SurgeX, Foot, 0);
    return tank.Cut(Front(-0.11f)) + water.Cut(Front(-0.2f));
}

/// The tailrace's outlet on the lower reservoir's floor, with its rack.
Model Outlet() {
    Model outlet = Box({12, 7, 14}, Concrete).At(OutletX, LowerBed - 2, 0);
    outlet += Row(Box({0.15f, 4.5f, 0.3f}, DarkSteel), 30, {0, 0, 0.4f})
                  .At(OutletX - 6.1f, LowerBed + 0.2f, -5.8f)
                  .As(Detail);
    return outlet.Cut(Front(-0.5f));
}

/// The waterways: intake, headrace, surge tank, pressure shaft and tunnel, and the tailrace.
Model Waterways() {
    const float outlet = VaneLevel - 6.1f;
    Model ways = Waterway({{IntakeX, Plateau + 1}, {IntakeX, 139}, {SurgeX, 136}}, 2.8f, 0.5f,
                          Concrete, 0.05f);
    ways += Waterway({{SurgeX, 136}, {-30, VaneLevel}, {CavernRight + 0.5f, VaneLevel}}, 1.8f,
                     0.35f, LiningSteel, 0.08f);
    ways += Waterway({{CavernLeft - 0.5f, outlet}, {-150, outlet}, {OutletX + 3, LowerBed + 2}},
                     2.4f, 0.5f, Concrete, 0.05f);
    ways += Intake() + SurgeTank() + Outlet();
    ways.Anchor("shaft", {12, 94, -0.16f});
    ways.Anchor("headrace", {100, 138.5f, -0.12f});
    ways.Anchor("surge_tank", {SurgeX - 6, 165, -0.12f});
    ways.Anchor("tailrace", {-140, outlet + 2.4f, -0.12f});
    // On the table the waterways stand out of the face's slab.
    for (const auto& [name, at] : {std::pair{"shaft", Vec3{12, 94, 0}},
                                   {"headrace", {100, 138.5f, 0}},
                                   {"tailrace", {-140, outlet + 2.4f, 0}}})
        ways.Anchor(std::string("table_") + name, at - Vec3{0, 0, TableOut + 0.3f});
    return ways;
}

/// The reversible unit, seen from the front: the pump-turbine under the machine floor and the
/// motor-generator on it, turned so that their cut-away quarters face the visitor, the water
/// coming in from the right and leaving to the left.
const FrancisTurbineShape PumpTurbine{.blades = 7};
const SalientPoleGeneratorShape MotorGenerator{};

Model Unit() {
    const Vec3 axis{UnitX, VaneLevel, UnitZ};
    Model unit = FrancisTurbine(PumpTurbine).TurnY(90).At(axis);
    const float generatorFoot = MachineFloor + Foundation;
    unit += SalientPoleGenerator(MotorGenerator).TurnY(90).At(UnitX, generatorFoot, UnitZ);
    Model ring = Tube(MotorGenerator.frameRadius + 0.3f, 1.3f, Foundation, DarkConcrete, -1, 64);
    unit += ring.Cut(FrontQuarter({0.01f, 0, -0.01f})).TurnY(90).At(UnitX, MachineFloor, UnitZ);

    // The inlet pipe from the pressure tunnel, with the spherical inlet valve.
    const SpiralCaseShape& s = PumpTurbine.spiral;
    const Vec3 inlet = axis + Vec3{SpiralInlet(s).z, 0, -SpiralInlet(s).x};
    const float pipe = CavernRight + 1 - inlet.x;
    unit += Cylinder(s.inletRadius, pipe, GreyPaint).TurnZ(-90).At(inlet + Vec3{0.02f, 0, 0});
    const float valveX = CavernRight - 4.5f;
    Model valve = Lathe({{0, -1.5f},
                         {0.9f, -1.3f},
                         {1.45f, -0.6f},
                         {1.55f, 0},
                         {1.45f, 0.6f},
                         {0.9f, 1.3f},
                         {0, 1.5f}},
                        BluePaint, 32);
    for (const float side : {-1.45f, 1.3f})
        valve += Cylinder(s.inletRadius + 0.3f, 0.15f, DarkSteel).At(0, side, 0);
    valve = valve.TurnZ(-90);
    valve += Box({0.6f, 1.4f, 0.6f}, DarkPaint).At(0, 1.4f, 0);
    valve += Cylinder(0.35f, 2.6f, SafetyYellow).TurnZ(-90).At(-1.3f, 2.3f, 0);
    unit += valve.At(valveX, inlet.y, inlet.z);
    unit.Anchor("inlet_valve", {valveX, inlet.y + 1.2f, inlet.z - 1.1f});
    // Concrete under the spiral, the inlet pipe and the draft tube's elbow.
    Model blocks;
    for (const Vec2 at : {Vec2{1.2f, -3.4f}, Vec2{2.4f, -3.4f}, Vec2{0.4f, 3.05f},
                          Vec2{2.95f, 0.3f}, Vec2{valveX - UnitX, -3.4f}, Vec2{12, -3.4f}})
        blocks += Box({1.0f, VaneLevel - CavernFloor, 1.0f}, Concrete)
                      .At(UnitX + at.x, CavernFloor, UnitZ + at.y);
    blocks += Box({3, 0.5f, 3.2f}, Concrete).At(UnitX - 4.8f, CavernFloor, UnitZ);
    // The draft tube's outlet goes on into the rock through a concrete collar.
    const DraftTubeShape& d = PumpTurbine.draftTube;
    const Vec3 outlet{UnitX - d.outletLength, VaneLevel + DraftTubeBottom(d) + d.outletRadius,
                      UnitZ};
    const float collar = outlet.x - CavernLeft + 1;
    unit += Cylinder(d.outletRadius - 0.1f, collar + 0.1f, ColdWater)
                .TurnZ(-90)
                .At(outlet - Vec3{collar, 0, 0});
    unit += Tube(d.outletRadius + 0.5f, d.outletRadius - 0.05f, collar - 0.05f, Concrete)
                .TurnZ(-90)
                .At(outlet - Vec3{collar, 0, 0});
    return unit + blocks;
}

/// The machine floor round the motor-generator, open over the front left quarter so that the
/// pump-turbine shows below, with railings along its open edges.
Model Floor() {
    const float left = CavernLeft - 0.5f, right = CavernRight + 0.5f;
    Model slab = Box({right - left, 0.8f, CavernBack + 0.5f - 0.3f}, DarkConcrete, 0.02f)
                     .At((left + right) / 2, MachineFloor - 0.8f, (CavernBack + 0.8f) / 2);
    slab = slab.Cut(BoxRegion({{-500, -500, -1}, {UnitX, 500, UnitZ}}), DarkConcrete);
    slab =
        slab.Cut(BoxRegion({{UnitX - 1.4f, -500, UnitZ - 1.4f}, {UnitX + 1.4f, 500, UnitZ + 1.4f}}),
                 DarkConcrete);
    Model floor = slab;
    floor += Railing({{CavernRight - 0.3f, MachineFloor, 0.5f},
                      {UnitX + 0.2f, MachineFloor, 0.5f},
                      {UnitX + 0.2f, MachineFloor, UnitZ - 6}});
    floor += Railing({{CavernLeft + 0.3f, MachineFloor, UnitZ + 0.2f},
                      {UnitX - 6.2f, MachineFloor, UnitZ + 0.2f}});
    return floor;
}

/// The cavern's crane on its rails, the lamps on the walls and the access tunnel's door.
Model CavernFittings() {
    const float rails = CavernWalls - 3;
    Model fittings;
    for (const float x : {CavernLeft + 0.1f, CavernRight - 0.1f}) {
        fittings += Box({1.6f, 0.8f, CavernBack + 0.5f}, Concrete)
                        .At(x, rails - 0.8f, CavernBack / 2 + 0.3f);
        fittings += Box({0.3f, 0.4f, CavernBack - 0.6f}, DarkSteel)
                        .At(x + (x < UnitX ? 0.45f : -0.45f), rails, CavernBack / 2 + 0.3f);
    }
    const float span = CavernRight - CavernLeft - 1.2f, middle = (CavernLeft + CavernRight) / 2;
    for (const float z : {20.5f, 23.0f})
        fittings += Box({span, 1.6f, 0.8f}, SafetyYellow).At(middle, rails + 0.4f, z);
    fittings += Box({3, 1.2f, 3.4f}, SafetyYellow.Shade(0.9f)).At(UnitX + 4, rails + 2.0f, 21.75f);
    fittings += Cylinder(0.04f, rails + 2.1f - MachineFloor - 3, DarkSteel)
                    .At(UnitX + 4, MachineFloor + 3, 21.75f)
                    .As(Detail);
    fittings += Box({1.2f, 0.6f, 0.8f}, DarkSteel).At(UnitX + 4, MachineFloor + 2.4f, 21.75f);
    for (const float z : {5.0f, 13.0f, 21.0f}) {
        for (const float x : {CavernLeft + 0.1f, CavernRight - 0.1f}) {
            fittings += Box({0.3f, 0.25f, 1.4f}, DarkPaint).At(x, CavernWalls - 0.5f, z);
            fittings += Box({0.4f, 0.1f, 1.2f}, Lamplight).At(x, CavernWalls - 0.56f, z);
        }
    }
    // The access tunnel that visitors and machines come in by, on the far wall.
    fittings += Box({6, 7, 0.6f}, DarkPaint).At(UnitX + 9, MachineFloor, CavernBack - 0.2f);
    // A patch of the cavern's floor beside the draft tube, from which the turbine's cut shows.
    fittings += Box({6, 0.2f, 5}, DarkConcrete.Shade(1.1f), 0.02f)
                    .At(UnitX - 5, CavernFloor, 3.5f)
                    .As(Walkable);
    fittings.Anchor("cavern", {CavernRight - 0.1f, CavernWalls + 1.2f, 1.5f});
    return fittings;
}

/// The sun and the moon on a disc that turns once a day: by night the lower reservoir is pumped
/// up, and by day it runs back down. A board in front hides the half below the horizon.
Model DayAndNight() {
    constexpr float Radius = 1.4f, Middle = 2.3f;
    Model disc = Cylinder(Radius, 0.1f, Paint(0x9fd0f0), 0.02f, 48).TurnX(-90);
    // The night's half, on top at the start of a turn, while the water is pumped up.
    std::vector<Vec2> night;
    constexpr int Steps = 24;
    for (int i = 0; i <= Steps; ++i) {
        const float a = Pi * static_cast<float>(i) / Steps;
        night.push_back(Vec2{std::cos(a), std::sin(a)} * (Radius - 0.04f));
    }
    disc += Extrude(night, 0.03f, Paint(0x27325c), 0.005f).At(0, 0, -0.13f);
    disc += Cylinder(0.3f, 0.08f, SafetyYellow, 0.02f).TurnX(-90).At(0, -0.95f, -0.1f);
    disc += Cylinder(0.26f, 0.08f, WhitePaint, 0.02f).TurnX(-90).At(0, 0.95f, -0.13f);
    Model dial = disc.At(0, Middle, 0).Moving("day_and_night_disc", {0, Middle, 0});
    // The horizon: a board on two legs in front of the disc's lower half.
    constexpr float Board = Radius + 0.15f;
    dial += Box({3.4f, Board, 0.1f}, GreenPaint).At(0, Middle - Board, -0.3f);
    for (const float x : {-1.5f, 1.5f})
        dial += Box({0.12f, Middle - Board + 0.05f, 0.12f}, DarkSteel).At(x, 0, -0.3f);
    dial += Box({0.16f, Middle, 0.16f}, DarkSteel).At(0, 0, 0.07f);
    dial.Anchor("day_and_night", {-1.1f, Middle - 0.35f, -0.36f});
    return dial;
}

/// Conifers on the hill and in the valley, clear of the water, the works and the cut.
Model Forest() {
    Model core, beyond;
    constexpr int Tries = 700;
    for (int i = 0; i < Tries; ++i) {
        const auto k = static_cast<float>(i);
        const auto scatter = [](float seed) {
            const float wild = std::sin(seed) * 43758.547f;
            return wild - std::floor(wild);
        };
        const Vec2 p{-700 + 1500 * scatter(k * 12.9898f), 10 + 600 * scatter(k * 78.233f + 1.7f)};
        const bool lake = glm::distance(p, LowerMiddle) < LowerBankRadius + 8;
        const bool dam = glm::distance(p, UpperMiddle) < 152;
        const bool tank = std::abs(p.x - SurgeX) < 12 && p.y < 14;
        const bool start = p.x > -130 && p.x < -30 && p.y < 30;
        if (lake || dam || tank || start) continue;
        const float height = 14 + 8 * scatter(k * 3.1f);
        const Model tree = ConiferTree(height).At(p.x, Height(p) - 0.3f, p.y);
        const bool inCore = p.x > CoreLeft + 5 && p.x < CoreRight - 5 && p.y < CoreBack - 5;
        (inCore ? core : beyond) += tree;
    }
    return core.As(Detail) + beyond.As(Surroundings);
}

}  // namespace

// A pumped-storage plant in a hill cut open: the upper reservoir on the top, the lower one in
// the valley, and between them the intake, headrace, surge tank, pressure shaft and tunnel, the
// cavern with its reversible pump-turbine and motor-generator, and the tailrace. The water
// levels rise and fall as the runner turns one way and then the other.
ORVANTA_MODEL(hydro_pumped_storage) {
    Model plant = GroundBlock() + TableFace() + Land() + UpperDam() + Waterways() + Forest();
    plant += Lake(UpperMiddle, InnerFace(UpperLevel + UpperSwing) + 1, Plateau - 6 - UpperSwing,
                  UpperLevel, "upper_water");
    plant += Lake(LowerMiddle, 94, LowerBed - 4 - LowerSwing, LowerLevel, "lower_water");
    plant += Unit() + Floor() + CavernFittings();
    plant += StandingFigure(SafetyYellow, DarkPaint).TurnY(230).At(UnitX + 10, MachineFloor, 17);
    // Where a visit starts, on the meadow in front of the cut.
    // The floor that visitors stand on is a patch of the same grass, a little above it.
    constexpr Vec3 Start{-62, Meadow, -80};
    plant +=
        Box({20, 0.2f, 20}, Grass, 0.02f).At(Start + Vec3{0, -0.1f, 0}).As(Walkable | Surroundings);
    plant += DayAndNight().TurnY(-25).At(Start + Vec3{8, 0.1f, 7}).As(Surroundings);
    plant += StandingFigure(RedPaint, BluePaint).TurnY(160).At(Start + Vec3{-4, 0.1f, 7});
    plant += StandingFigure(GreenPaint, DarkPaint).TurnY(120).At(77.8f, Crest + 0.12f, 24);
    // A patch of the valley floor by the lower reservoir.
    plant += Box({14, 0.3f, 14}, Grass, 0.02f).At(-165, Valley - 0.15f, 20).As(Walkable);
    plant.Anchor("upper_reservoir", {81.5f, Crest + 0.12f, 30});
    plant.Anchor("lower_reservoir", {-330, Valley, 60});
    return plant;
}

}  // namespace Modeller
