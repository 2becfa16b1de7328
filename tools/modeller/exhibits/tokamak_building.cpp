#include <cmath>

#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/pipe.h"
#include "modeller/kit/pressure_shell.h"
#include "modeller/kit/regions.h"
#include "modeller/kit/twisted_tube.h"
#include "modeller/machines/roadside_trees.h"
#include "modeller/machines/site_ground.h"
#include "modeller/machines/standing_figure.h"
#include "modeller/machines/tokamak.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// A fusion plant's buildings. The tokamak building stands at the origin, its front right quarter
// opened to show the bioshield, the cryostat and the tokamak inside them, and two neutral-beam
// injectors beside the machine; the tritium plant stands to its left, the assembly hall to its
// right, the cryoplant behind that. Visitors come up the road from the front (-z).
constexpr float BuildingHalfX = 34, BuildingHalfZ = 30, BuildingHeight = 42, Wall = 1.2f;
constexpr float CryostatRadius = 14.5f, CryostatBase = 0.5f, CryostatHeight = 24;
constexpr float ShieldOuter = 18, ShieldInner = 16, ShieldHeight = 28;
constexpr float MachineFeet = 1.2f;  ///< Above the floor, on the cryostat's base.
constexpr float InjectorYaws[] = {110, 140};
constexpr float HallStart = 42, HallLength = 60, HallHalfDepth = 24;
constexpr Vec3 TritiumAt{-60, 0, 0}, CryoplantAt{78, 0, 62};
constexpr float MainRoadZ = -70, RoadWidth = 9;

/// Just off the axes, on which the parts stand, so that the cut meets no edge end-on.
constexpr Vec3 CutAxis{0.005f, 0, -0.005f};

Vec3 AtYaw(float yaw, float radius, float height) {
    return {radius * std::sin(Radians(yaw)), height, radius * std::cos(Radians(yaw))};
}

float Midplane(const TokamakShape& shape) {
    return CryostatBase + MachineFeet + TokamakFootDepth(shape);
}

/// The tokamak building's walls and roof, and its floor at the top of the bioshield.
Model TokamakBuilding() {
    const float hx = BuildingHalfX, hz = BuildingHalfZ;
    Model building;
    for (const float z : {-hz + Wall / 2, hz - Wall / 2})
        building += Box({2 * hx, BuildingHeight, Wall}, Concrete.Shade(1.05f)).At(0, 0, z);
    for (const float x : {-hx + Wall / 2, hx - Wall / 2})
        building +=
            Box({Wall, BuildingHeight, 2 * hz - 2 * Wall}, Concrete.Shade(1.05f)).At(x, 0, 0);
    building +=
        Box({2 * hx + 0.6f, 1.0f, 2 * hz + 0.6f}, Concrete.Shade(0.95f)).At(0, BuildingHeight, 0);
    building += Box({2 * hx - 1, 0.3f, 2 * hz - 1}, Concrete.Shade(0.9f)).At(0, -0.3f, 0);
    // A band of windows along the front, high up where the cranes run.
    building +=
        Box({2 * hx - 10, 2.5f, 0.12f}, WindowPane, 0.02f).At(-2, BuildingHeight - 7, -hz - 0.05f);
    return building;
}

/// The bioshield round the cryostat, with the holes the injectors' ducts pass through, and its
/// lid.
Model Bioshield() {
    Model shield = Tube(ShieldOuter, ShieldInner, ShieldHeight, Concrete, -1, 48);
    shield +=
        Tube(ShieldInner, 4, 1.5f, Concrete.Shade(0.95f), -1, 48).At(0, ShieldHeight - 1.5f, 0);
    shield += Cylinder(4, 1.5f, Concrete.Shade(0.9f), -1, 32).At(0, ShieldHeight - 1.5f, 0);
    return shield;
}

Model Cryostat() {
    Model cryostat =
        PressureShell(CryostatRadius, 0.12f, CryostatHeight, 2.5f, Stainless.Shade(0.95f), 48)
            .At(0, CryostatBase, 0);
    // The skirt that carries it, and inside it the base that the machine's feet stand on.
    constexpr float Skirt = 10, Base = 9.5f;
    cryostat += Tube(Skirt + 0.3f, Skirt, 1.25f, Concrete.Shade(0.9f), 0, 32);
    cryostat += Cylinder(Base, CryostatBase + MachineFeet - 0.7f, Stainless.Shade(0.8f), 0, 32)
                    .At(0, 0.7f, 0);
    return cryostat;
}

/// A neutral-beam injector: its ion source, the long vessel in which the ions are sped up and
/// turned back into atoms, and the duct through the bioshield and the cryostat to a port.
Model Injector(const TokamakShape& shape, float yaw) {
    const float mid = Midplane(shape);
    constexpr float Near = ShieldOuter + 0.5f, Gap = 2, Length = 11, Height = 8, Width = 5;
    // The beam line's vessel, a drum on its side with stiffening rings, and the ion source's
    // box at its far end.
    const float r = Height / 2;
    const std::vector<Vec2> drum{
        {0, 0}, {r - 0.4f, 0}, {r, 0.6f}, {r, Length - 0.6f}, {r - 0.4f, Length}, {0, Length}};
    Model injector = Lathe(drum, GreyPaint.Shade(1.1f), 24).TurnX(90).At(0, mid, Near + Gap);
    for (const float z : {2.5f, Length / 2, Length - 2.5f})
        injector += Tube(r + 0.2f, r - 0.1f, 0.4f, DarkSteel, -1, 32)
                        .TurnX(90)
                        .At(0, mid, Near + Gap + z)
                        .As(Detail);
    injector += Box({Width, Height * 0.7f, 3}, GreyPaint.Shade(0.85f))
                    .At(0, mid - Height * 0.35f, Near + Gap + Length + 1.5f);
    // It stands on legs on the floor.
    for (const float z : {Near + Gap + 1.5f, Near + Gap + Length - 1.5f})
        for (const float x : {-Width / 2 + 0.5f, Width / 2 - 0.5f})
            injector += Box({0.6f, mid - r + 0.8f, 0.6f}, DarkSteel).At(x, 0, z);
    // The duct, from the vessel's front to the port, just outside the machine's coils.
    const float port = TokamakCoilOuterRadius(shape) + 0.3f;
    injector +=
        Cylinder(0.9f, Near + Gap - port + 0.2f, Stainless, -1, 16).TurnX(90).At(0, mid, port);
    return injector.TurnY(yaw);
}

/// A toroidal field coil on its tool in the assembly hall, waiting to be fitted: a D of winding
/// pack in its steel case.
Model WaitingCoil(const TokamakShape& shape) {
    constexpr float Offset = 2.6f, Depth = 1.3f, Thickness = 1.1f, Step = 0.05f;
    const auto line = [&](float along) {
        const Vec2 at = TokamakSectionPoint(shape, along * 360, Offset);
        return Vec3{at.x - shape.majorRadius, at.y, 0};
    };
    const auto point = [&](float along, float round) {
        const Vec3 at = line(along);
        const Vec3 ahead = Engine::Normalized(line(along + Step / 360) - line(along - Step / 360));
        const Vec3 out{ahead.y, -ahead.x, 0};
        const float angle = 2 * Pi * round + Pi / 4;
        return at + out * (Depth / 2 * std::copysign(1.0f, std::cos(angle))) +
               Vec3{0, 0, Thickness / 2 * std::copysign(1.0f, std::sin(angle))};
    };
    Model coil = TwistedRing(point, 96, 4, Steel);
    const float low = -shape.elongation * shape.minorRadius - Offset;
    Model tool = Box({3, 1.2f, 3}, SafetyYellow).At(0, 0, 0);
    return coil.At(0, 1.2f - low - 0.05f, 0) + tool;
}

/// The assembly hall: tall enough to stand a coil up and lower the machine's parts in; its front
/// is opened to show a coil on its tool and the crane.
Model AssemblyHall(const TokamakShape& shape) {
    constexpr float Height = 32;
    const float middle = HallStart + HallLength / 2;
    // Walls of cladding on a frame; the front has its great door open, as wide as the hall.
    constexpr float Clad = 0.5f, Pier = 4, Lintel = 6;
    const Material cladding = Paint(0xd5dde3);
    const float back = HallHalfDepth, front = -HallHalfDepth, end = HallStart + HallLength;
    Model hall = Box({HallLength, Height, Clad}, cladding).At(middle, 0, back - Clad / 2);
    for (const float x : {HallStart + Clad / 2, end - Clad / 2})
        hall += Box({Clad, Height, 2 * HallHalfDepth - 2 * Clad}, cladding).At(x, 0, 0);
    for (const float x : {HallStart + Pier / 2, end - Pier / 2})
        hall += Box({Pier, Height, Clad}, cladding).At(x, 0, front + Clad / 2);
    hall += Box({HallLength - 2 * Pier, Lintel, Clad}, cladding)
                .At(middle, Height - Lintel, front + Clad / 2);
    hall += Box({HallLength + 0.6f, 0.8f, 2 * HallHalfDepth + 0.6f}, Paint(0x5d6b78))
                .At(middle, Height, 0);
    hall += Box({HallLength - 2 * Clad, 0.3f, 2 * HallHalfDepth - 2 * Clad}, Concrete)
                .At(middle, -0.25f, 0);
    hall += WaitingCoil(shape).At(middle, 0, 2);
    // The crane, on rails along both long walls.
    for (const float z : {-HallHalfDepth + 1, HallHalfDepth - 1})
        hall += Box({HallLength - 1, 0.8f, 1.0f}, DarkSteel).At(middle, Height - 6, z);
    for (const float dx : {-1.5f, 1.5f})
        hall += Box({1.0f, 2.5f, 2 * HallHalfDepth - 2}, SafetyYellow)
                    .At(middle + 10 + dx, Height - 5.2f, 0);
    hall += Box({4, 2, 3}, SafetyYellow.Shade(0.9f)).At(middle + 10, Height - 2.7f - 0.5f, 0);
    hall.Anchor("assembly_hall", {middle - 18, Height - 3, -HallHalfDepth - 0.1f});
    return hall;
}

/// The cryoplant: the compressors' building, the cold boxes that cool helium down to a few
/// degrees above absolute zero, the helium tanks, and the cryolines to the tokamak building.
Model Cryoplant() {
    const Vec3 at = CryoplantAt;
    Model plant = Box({50, 14, 16}, Plaster).At(at + Vec3{0, 0, 8});
    plant += Box({50.4f, 0.4f, 16.4f}, Paint(0x5d6b78)).At(at + Vec3{0, 14, 8});
    plant += Box({46, 1.5f, 0.12f}, WindowPane, 0.02f).At(at + Vec3{0, 9, -0.06f});
    for (int box = 0; box < 4; ++box) {
        const Vec3 foot = at + Vec3{-18 + 6 * static_cast<float>(box), 0, -8};
        plant += Lathe({{0, 0}, {2.0f, 0}, {2.0f, 17}, {1.4f, 18.5f}, {0, 18.5f}}, Stainless, 20)
                     .At(foot);
    }
    for (int tank = 0; tank < 4; ++tank) {
        const Vec3 middle = at + Vec3{12, 3.2f, -6 - 5.0f * static_cast<float>(tank)};
        plant +=
            Lathe({{0, -10}, {2.0f, -10}, {2.0f, 10}, {0, 10}}, WhitePaint, 16).AlongX().At(middle);
        for (const float dx : {-6.0f, 6.0f})
            plant += Box({1.2f, 1.4f, 3.6f}, Concrete).At(middle + Vec3{dx, -3.2f, 0});
    }
    plant.Anchor("cryoplant", at + Vec3{-15, 10, -10.05f});
    // The cryolines: insulated pipes on a rack to the tokamak building's back wall.
    const Vec3 from = at + Vec3{-24, 8, 0};
    for (const float dz : {-0.6f, 0.6f})
        plant += Pipe({from + Vec3{0, 0, dz},
                       {BuildingHalfX + 1, from.y, from.z + dz},
                       {BuildingHalfX + 1, from.y, BuildingHalfZ - 5 + dz},
                       {BuildingHalfX - 0.5f, from.y, BuildingHalfZ - 5 + dz}},
                      0.35f, Stainless, 8);
    return plant;
}

/// The tritium plant, where the fuel that comes back out of the machine is cleaned and stored.
Model TritiumPlant() {
    const Vec3 at = TritiumAt;
    Model plant = Box({24, 30, 40}, Plaster.Shade(0.97f)).At(at);
    plant += Box({24.4f, 0.5f, 40.4f}, Paint(0x5d6b78)).At(at + Vec3{0, 30, 0});
    for (const float y : {8.0f, 18.0f})
        plant += Box({0.12f, 1.5f, 34}, WindowPane, 0.02f).At(at + Vec3{-12.06f, y, 0});
    plant += Box({20, 1.5f, 0.12f}, WindowPane, 0.02f).At(at + Vec3{0, 22, -20.06f});
    plant +=
        Lathe({{0, 0}, {1.0f, 0}, {0.8f, 14}, {0, 14}}, Stainless, 16).At(at + Vec3{6, 30, 10});
    // The pipes that bring the fuel to the machine and take back what it did not burn.
    for (const float y : {12.0f, 13.2f})
        plant +=
            Pipe({at + Vec3{12.05f, y, -6}, {-BuildingHalfX + 0.5f, y, -6}}, 0.25f, Stainless, 8);
    plant.Anchor("tritium_plant", at + Vec3{0, 24, -20.1f});
    return plant;
}

Model People() {
    Model people = StandingFigure(BluePaint, DarkPaint).At(-20, 0, MainRoadZ - 2);
    people += StandingFigure(RedPaint, DarkPaint).At(-18.6f, 0, MainRoadZ - 2.4f);
    people += StandingFigure(SafetyYellow, GreyPaint).At(HallStart + 20, 0, -HallHalfDepth - 4);
    return people.As(Detail);
}

Model Trees() {
    Model trees;
    for (int i = 0; i < 12; ++i) {
        const float x = -140 + 26 * static_cast<float>(i);
        trees += (i % 2 == 0 ? ConiferTree(13) : BroadleafTree(10)).At(x, 0, MainRoadZ - 15);
    }
    return trees.As(Surroundings);
}

}  // namespace

// A fusion plant's buildings: the tokamak building opened to show the bioshield, the cryostat,
// the machine and its neutral-beam injectors, with the tritium plant, the assembly hall and the
// cryoplant round it.
ORVANTA_MODEL(tokamak_building) {
    TokamakShape shape;
    shape.around = 40;
    shape.sectionSteps = 28;
    shape.coilSteps = 10;
    const float mid = Midplane(shape);
    const Region cut = FrontQuarter(CutAxis);
    Model site = (TokamakBuilding() + Bioshield() + Cryostat()).Cut(cut);
    site += Tokamak(shape).Frozen().At(0, mid, 0).Cut(cut).As(Detail);
    site += TokamakPlasma(shape).At(0, mid, 0).As(Detail);
    // The table gets a coarser machine of the same parts.
    TokamakShape coarse = shape;
    coarse.around = 20;
    coarse.sectionSteps = 12;
    coarse.coilSteps = 5;
    site += Tokamak(coarse).Frozen().At(0, mid, 0).Cut(cut).As(TableOnly);
    site += TokamakPlasma(coarse).At(0, mid, 0).As(TableOnly);
    for (const float yaw : InjectorYaws) site += Injector(shape, yaw);
    site += AssemblyHall(shape) + Cryoplant() + TritiumPlant();
    site += People() + Trees();
    site += SiteGround({.middle = {20, 20},
                        .flat = 400,
                        .standing = {300, 260},
                        .roads = {{{10, 0, MainRoadZ}, {300, RoadWidth}},
                                  {{-40, 0, MainRoadZ - 70}, {RoadWidth, 140}},
                                  {{14, 0, (MainRoadZ - BuildingHalfZ - 1) / 2},
                                   {RoadWidth, -MainRoadZ - BuildingHalfZ - 1}}}});
    site.Anchor("tokamak", AtYaw(135, shape.majorRadius + shape.minorRadius, mid), 135);
    site.Anchor("cryostat", {0.05f, mid + 4, -(CryostatRadius - 0.06f)}, 90);
    site.Anchor("bioshield", {0.05f, ShieldHeight - 6, -(ShieldOuter + ShieldInner) / 2}, 90);
    site.Anchor("neutral_beam_injector", AtYaw(InjectorYaws[1], ShieldOuter + 8, mid + 4.05f));
    return site;
}

}  // namespace Modeller
