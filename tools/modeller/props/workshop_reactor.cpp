#include <array>
#include <cmath>
#include <vector>

#include "modeller/kit/arrays.h"
#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/regions.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

// A pressurised-water reactor's vessel at about 1:25, to be put together on a table: the vessel
// with its nozzles, the core barrel hung in it, the fuel, the upper internals, the closure head
// and the control-rod drives on it. The quarter toward the visitor and to the right is cut away,
// so that each piece shows where it goes inside the others. The concrete cavity that carries the
// vessel is the fixed base. The vessel's axis stands on y.
namespace Modeller {

namespace {

constexpr float VesselBottom = 0.05f, FlangeTop = 0.33f;
constexpr float InnerRadius = 0.075f, OuterRadius = 0.085f, FlangeRadius = 0.1f;
constexpr float NozzleHeight = 0.28f;
constexpr float BarrelRadius = 0.068f, BarrelWall = 0.005f;
constexpr float CoreBottom = 0.108f, CoreTop = 0.198f;
constexpr float HeadTop = 0.395f;
constexpr float AssemblyWidth = 0.0132f;

Region OpenQuarter() { return Wedge({0, 0, 0}, 90, 180); }

/// The yaws of the nozzles: hot legs leave toward the steam generators, cold legs come back from
/// the pumps.
constexpr std::array<float, 2> HotLegs{20, 220}, ColdLegs{60, 290};

Model Base() {
    constexpr float PlinthTop = 0.03f, NozzleBottom = NozzleHeight - 0.019f;
    Model base = Box({0.38f, PlinthTop, 0.38f}, Concrete);
    base += Tube(0.17f, 0.13f, 0.06f, Concrete).At(0, PlinthTop - 0.001f, 0);
    // The supports under the nozzles, on which the vessel hangs.
    for (const auto& legs : {HotLegs, ColdLegs}) {
        for (const float yaw : legs) {
            base += Box({0.03f, NozzleBottom - PlinthTop + 0.001f, 0.04f}, DarkConcrete)
                        .At(0, PlinthTop - 0.001f, OuterRadius + 0.025f)
                        .TurnY(yaw);
        }
    }
    return base.Cut(OpenQuarter());
}

/// A nozzle standing out from the vessel at this yaw, with a stub of its pipe, its water's
/// colour at the open end.
Model Nozzle(float yaw, Material water) {
    Model nozzle =
        Cylinder(0.019f, 0.05f, Steel).TurnX(90).At(0, NozzleHeight, OuterRadius - 0.01f);
    nozzle += Cylinder(0.013f, 0.003f, water).TurnX(90).At(0, NozzleHeight, OuterRadius + 0.041f);
    return nozzle.TurnY(yaw);
}

Model Vessel() {
    Model vessel = Lathe({{0, VesselBottom},
                          {0.045f, VesselBottom + 0.008f},
                          {0.072f, VesselBottom + 0.035f},
                          {OuterRadius, VesselBottom + 0.085f},
                          {OuterRadius, FlangeTop - 0.02f},
                          {FlangeRadius, FlangeTop - 0.02f},
                          {FlangeRadius, FlangeTop},
                          {InnerRadius, FlangeTop},
                          {InnerRadius, VesselBottom + 0.085f},
                          {0.063f, VesselBottom + 0.045f},
                          {0.04f, VesselBottom + 0.022f},
                          {0, VesselBottom + 0.015f}},
                         Steel);
    for (const float yaw : HotLegs) vessel += Nozzle(yaw, HotWater);
    for (const float yaw : ColdLegs) vessel += Nozzle(yaw, ColdWater);
    return vessel.Cut(OpenQuarter()).Moving("vessel", {0, 0.19f, 0});
}

Model CoreBarrel() {
    constexpr float Bottom = 0.095f, Top = FlangeTop - 0.012f;
    Model barrel =
        Tube(BarrelRadius, BarrelRadius - BarrelWall, Top - Bottom, Stainless).At(0, Bottom, 0);
    barrel +=
        Tube(InnerRadius - 0.001f, BarrelRadius - BarrelWall, 0.012f, Stainless).At(0, Top, 0);
    barrel += Cylinder(BarrelRadius - BarrelWall, 0.008f, Stainless).At(0, CoreBottom - 0.008f, 0);
    return barrel.Cut(OpenQuarter()).Moving("core_barrel", {0, 0.2f, 0});
}

/// One fuel assembly standing in the core at `at` (x, z): its bundle of rods between a steel
/// nozzle at each end, held by two spacer grids.
Model Assembly(Vec2 at) {
    constexpr float Nozzle = 0.006f, Grid = 0.003f, Proud = 0.0006f;
    constexpr float RodsBottom = CoreBottom + Nozzle, RodsTop = CoreTop - Nozzle;
    Model assembly =
        Box({AssemblyWidth, RodsTop - RodsBottom + 0.001f, AssemblyWidth}, Fuel, 0.0008f)
            .At(0, RodsBottom - 0.0005f, 0);
    assembly += Box({AssemblyWidth, Nozzle, AssemblyWidth}, Stainless, 0.001f).At(0, CoreBottom, 0);
    assembly += Box({AssemblyWidth, Nozzle, AssemblyWidth}, Stainless, 0.001f).At(0, RodsTop, 0);
    for (const float share : {1.0f / 3, 2.0f / 3}) {
        assembly += Box({AssemblyWidth + Proud, Grid, AssemblyWidth + Proud}, Stainless, 0.0005f)
                        .At(0, RodsBottom + share * (RodsTop - RodsBottom), 0);
    }
    return assembly.At(at.x, 0, at.y);
}

Model FuelCore() {
    constexpr float Pitch = 0.0145f, Reach = 0.056f;
    Model core;
    for (int i = -4; i <= 4; ++i) {
        for (int j = -4; j <= 4; ++j) {
            const Vec2 at{Pitch * static_cast<float>(i), Pitch * static_cast<float>(j)};
            if (glm::length(at) + AssemblyWidth * 0.7f > Reach) continue;
            core += Assembly(at);
        }
    }
    return core.Cut(OpenQuarter()).Moving("fuel", {0, (CoreBottom + CoreTop) / 2, 0});
}

Model UpperInternals() {
    constexpr float PlateTop = FlangeTop + 0.002f, SupportBottom = PlateTop - 0.01f;
    Model internals = Cylinder(0.062f, 0.006f, Steel).At(0, CoreTop + 0.002f, 0);
    internals += Cylinder(InnerRadius - 0.002f, 0.01f, Steel).At(0, SupportBottom, 0);
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            internals += Cylinder(0.006f, SupportBottom - CoreTop - 0.008f, Stainless, -1, 12)
                             .At(0.03f * static_cast<float>(i), CoreTop + 0.008f,
                                 0.03f * static_cast<float>(j));
        }
    }
    return internals.Cut(OpenQuarter()).Moving("upper_internals", {0, 0.265f, 0});
}

Model ClosureHead() {
    Model head = Lathe({{0, FlangeTop},
                        {FlangeRadius, FlangeTop},
                        {FlangeRadius, FlangeTop + 0.016f},
                        {OuterRadius, FlangeTop + 0.022f},
                        {0.07f, FlangeTop + 0.045f},
                        {0.04f, HeadTop - 0.006f},
                        {0, HeadTop}},
                       Steel);
    head += Radial(Cylinder(0.004f, 0.034f, DarkSteel, -1, 8).At(0.092f, FlangeTop - 0.01f, 0), 24);
    return head.Cut(OpenQuarter()).Moving("closure_head", {0, FlangeTop + 0.03f, 0});
}

/// The drives' housings, standing through the head, and the rods that they step in and out of the
/// core, which are a moving node of their own.
Model RodDrives() {
    constexpr float Bottom = HeadTop - 0.02f, Top = 0.48f;
    Model housings, rods;
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            const float x = 0.03f * static_cast<float>(i), z = 0.03f * static_cast<float>(j);
            housings += Cylinder(0.0065f, Top - Bottom, GreyPaint, -1, 12).At(x, Bottom, z);
            housings += Cylinder(0.009f, 0.02f, DarkPaint, -1, 12).At(x, Top - 0.035f, z);
            rods += Cylinder(0.0025f, 0.02f, Stainless, -1, 8).At(x, Top, z);
        }
    }
    housings += Tube(0.052f, 0.046f, 0.008f, SafetyYellow).At(0, Top - 0.012f, 0);
    return (housings + rods.Moving("drive_rods", {0, Top, 0}))
        .Moving("rod_drives", {0, (Bottom + Top) / 2, 0});
}

}  // namespace

ORVANTA_PROP(workshop_reactor) {
    const Model machine = Base() + Vessel() + CoreBarrel() + FuelCore() + UpperInternals() +
                          ClosureHead() + RodDrives();
    // Measured at 1:30, and enlarged to a size that hands hold well.
    return machine.Scaled(1.2f);
}

}  // namespace Modeller
