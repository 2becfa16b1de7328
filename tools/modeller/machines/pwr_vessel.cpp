#include "modeller/machines/pwr_vessel.h"

#include <array>
#include <cmath>
#include <map>

#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/regions.h"
#include "modeller/model/palette.h"

namespace Modeller {

namespace {

constexpr float BeltThickening = 0.2f;  ///< The nozzle belt is forged thicker than the shell.
constexpr float FlangeOut = 0.35f, FlangeDepth = 0.8f, HeadFlangeDepth = 0.7f;
constexpr float StubLength = 1.4f;  ///< Of the pipe beyond the nozzle.
constexpr float BarrelGap = 0.2f;   ///< The downcomer between barrel and vessel.
constexpr float BarrelWall = 0.05f;
constexpr int BarrelSegments = 64;
constexpr float DriveRadius = 0.07f, CoilRadius = 0.15f;
constexpr Material VesselSteel = Metal(0x8e969e);
constexpr Material Cladding = Stainless;
constexpr Material FuelAssembly = Fuel;

constexpr std::array<float, 4> OutletYaws{45, 90, 225, 270};
constexpr std::array<float, 4> InletYaws{0, 135, 180, 315};

Vec3 Toward(float yaw, float radius, float y) {
    return {radius * std::sin(Radians(yaw)), y, radius * std::cos(Radians(yaw))};
}

/// The square hole that a nozzle's bore makes through a wall between radii `from` and `to`.
Region Bore(const PwrVesselShape& s, float yaw, float from, float to) {
    const Vec3 out = Toward(yaw, 1, 0), side = Toward(yaw + 90, 1, 0);
    const Vec3 middle{0, s.nozzleHeight, 0};
    const float half = s.boreRadius;
    Region bore;
    for (const Region& plane :
         {HalfSpace(middle + out * from, out), HalfSpace(middle + out * to, -out),
          HalfSpace(middle - side * half, side), HalfSpace(middle + side * half, -side),
          HalfSpace(middle - Vec3{0, half, 0}, {0, 1, 0}),
          HalfSpace(middle + Vec3{0, half, 0}, {0, -1, 0})})
        bore.insert(bore.end(), plane.begin(), plane.end());
    return bore;
}

/// A solid of revolution from (radius, height) points, closed back to its start.
Model Ring(std::vector<Vec2> profile, Material material, int segments = RoundSegments) {
    profile.push_back(profile.front());
    return Lathe(profile, material, segments);
}

float OuterRadius(const PwrVesselShape& s) { return s.innerRadius + s.wall; }

/// The bottom head, the shell with its belt and the flange, as one forging with a bore.
Model Shell(const PwrVesselShape& s) {
    const float r = s.innerRadius, out = OuterRadius(s);
    const float belt = s.nozzleHeight - s.nozzleRadius - 0.6f;
    constexpr int Steps = 12;
    std::vector<Vec2> profile{{0, 0}};
    // Up the outside of the bottom head, whose centre stands `out` above the origin.
    for (int step = 1; step <= Steps; ++step) {
        const float t = Pi / 2 * static_cast<float>(step) / Steps;
        profile.push_back({out * std::sin(t), out - out * std::cos(t)});
    }
    profile.push_back({out, belt - 0.3f});
    profile.push_back({out + BeltThickening, belt});
    profile.push_back({out + BeltThickening, s.flangeHeight - FlangeDepth - 0.2f});
    profile.push_back({out + FlangeOut, s.flangeHeight - FlangeDepth});
    profile.push_back({out + FlangeOut, s.flangeHeight});
    profile.push_back({r, s.flangeHeight});
    // Down the inside, and round the inside of the bottom head to the axis.
    profile.push_back({r, out});
    for (int step = Steps - 1; step >= 0; --step) {
        const float t = Pi / 2 * static_cast<float>(step) / Steps;
        profile.push_back({r * std::sin(t), out - r * std::cos(t)});
    }
    return Lathe(profile, VesselSteel, 72);
}

/// The closure head: its flange on the vessel's and a domed cap over it, hollow.
Model ClosureHead(const PwrVesselShape& s) {
    const float r = s.innerRadius, out = OuterRadius(s);
    const float base = s.flangeHeight;
    constexpr int Steps = 12;
    std::vector<Vec2> profile{
        {r, base}, {out + FlangeOut, base}, {out + FlangeOut, base + HeadFlangeDepth}};
    const float domeBase = base + HeadFlangeDepth;
    for (int step = 0; step <= Steps; ++step) {
        const float t = Pi / 2 * static_cast<float>(step) / Steps;
        profile.push_back({out * std::cos(t), domeBase + out * 0.9f * std::sin(t)});
    }
    profile.back().x = 0;
    for (int step = Steps; step >= 0; --step) {
        const float t = Pi / 2 * static_cast<float>(step) / Steps;
        profile.push_back({(out - s.wall * 0.8f) * std::cos(t),
                           domeBase + (out * 0.9f - s.wall * 0.8f) * std::sin(t)});
    }
    profile[profile.size() - Steps - 1].x = 0;
    profile.push_back({r, domeBase});
    return Ring(profile, VesselSteel, 64);
}

/// Height of the head's inside above a point `radius` from the axis.
float HeadInside(const PwrVesselShape& s, float radius) {
    const float a = OuterRadius(s) - s.wall * 0.8f, b = OuterRadius(s) * 0.9f - s.wall * 0.8f;
    const float x = std::min(radius / a, 1.0f);
    return s.flangeHeight + HeadFlangeDepth + b * std::sqrt(1 - x * x);
}

Model Studs(const PwrVesselShape& s) {
    constexpr int Sides = 8;
    const float at = OuterRadius(s) + FlangeOut * 0.55f;
    const float bottom = s.flangeHeight - FlangeDepth * 0.7f;
    const float top = s.flangeHeight + HeadFlangeDepth + 0.45f;
    Model stud =
        Lathe({{0, 0}, {0.085f, 0}, {0.085f, top - bottom}, {0, top - bottom}}, Steel, Sides)
            .At(0, bottom, 0);
    stud += Lathe({{0, 0}, {0.15f, 0}, {0.15f, 0.2f}, {0, 0.2f}}, Steel.Shade(0.85f), Sides)
                .At(0, s.flangeHeight + HeadFlangeDepth, 0);
    Model studs;
    const int count = std::max(s.studs, 4);
    for (int i = 0; i < count; ++i) {
        const float yaw = 360.0f * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        studs += stud.At(Toward(yaw, at, 0));
    }
    return studs;
}

/// Which assemblies take a control cluster: every other one in both directions.
bool HasCluster(Vec2 at, float pitch) {
    const int i = static_cast<int>(std::lround(at.x / pitch));
    const int j = static_cast<int>(std::lround(at.y / pitch));
    return (i % 2 == 0) && (j % 2 == 0);
}

/// The core as one stepped prism round its assemblies, for the table, which cannot take each.
Model CoreOutline(const PwrVesselShape& s) {
    const float half = s.assemblyPitch / 2;
    std::map<float, float> reach;  // For each column of assemblies, the farthest from the axis.
    for (const Vec2 at : PwrCoreLayout(s)) reach[at.x] = std::max(reach[at.x], at.y + half);
    std::vector<Vec2> outline;
    for (const auto& [x, z] : reach) {
        outline.push_back({x - half, z});
        outline.push_back({x + half, z});
    }
    for (auto column = reach.rbegin(); column != reach.rend(); ++column) {
        outline.push_back({column->first + half, -column->second});
        outline.push_back({column->first - half, -column->second});
    }
    // Steps of equal reach leave corners in a straight line, which an outline does without.
    std::vector<Vec2> corners;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 before = outline[(i + outline.size() - 1) % outline.size()];
        const Vec2 after = outline[(i + 1) % outline.size()];
        const Vec2 a = outline[i] - before, b = after - outline[i];
        if (std::abs(a.x * b.y - a.y * b.x) > 1e-6f) corners.push_back(outline[i]);
    }
    return Extrude(corners, s.fuelLength, FuelAssembly).TurnX(-90);
}

/// The barrel hung from the flange, with the lower support plate, the core, the upper core plate,
/// the guide tubes and the upper support plate.
Model Internals(const PwrVesselShape& s) {
    const float barrel = s.innerRadius - BarrelGap;
    const float top = s.flangeHeight - 0.05f;
    const float bottom = s.coreBottom - 0.7f;
    Model inside = Ring({{barrel - BarrelWall, bottom},
                         {barrel, bottom},
                         {barrel, top - 0.3f},
                         {s.innerRadius - 0.01f, top - 0.3f},
                         {s.innerRadius - 0.01f, top},
                         {barrel - BarrelWall, top}},
                        Cladding, BarrelSegments)
                       // Turned half a segment, so that no seam lies on a nozzle's axis, where
                       // the cut through the outlets' bores would leave a sliver.
                       .TurnY(180.0f / BarrelSegments);
    // The lower support plate with its legs, and the upper core plate.
    const float plate = barrel - BarrelWall - 0.01f;
    inside += Cylinder(plate, 0.4f, Cladding).At(0, s.coreBottom - 0.45f, 0);
    inside += Cylinder(plate, 0.15f, Cladding).At(0, s.coreBottom + s.fuelLength + 0.35f, 0);
    const float upperPlate = s.nozzleHeight + s.nozzleRadius + 0.2f;
    inside += Cylinder(plate, 0.4f, Cladding).At(0, upperPlate, 0);

    const float pitch = s.assemblyPitch;
    const float assemblyTop = s.coreBottom + s.fuelLength + 0.35f;
    inside += CoreOutline(s).At(0, s.coreBottom, 0).As(TableOnly);
    for (const Vec2 at : PwrCoreLayout(s)) {
        inside += Box({pitch - 0.01f, s.fuelLength, pitch - 0.01f}, FuelAssembly)
                      .At(at.x, s.coreBottom, at.y)
                      .As(Detail);
        // Bottom and top nozzles of the assembly, bare steel.
        inside += Box({pitch - 0.02f, 0.35f, pitch - 0.02f}, Stainless, 0.01f)
                      .At(at.x, s.coreBottom + s.fuelLength, at.y)
                      .As(Detail);
        if (!HasCluster(at, pitch)) continue;
        // A guide tube leads each control cluster from the upper support plate to the core.
        const float tube = upperPlate - assemblyTop - 0.15f;
        inside += Lathe({{0, 0}, {0.085f, 0}, {0.085f, tube}, {0, tube}}, Cladding, 8)
                      .At(at.x, assemblyTop + 0.15f, at.y);
    }
    return inside;
}

/// The drive housings standing on the head above the clusters, each with its coil stack.
Model Drives(const PwrVesselShape& s) {
    constexpr int Sides = 8;
    Model drives;
    for (const Vec2 at : PwrCoreLayout(s)) {
        if (!HasCluster(at, s.assemblyPitch)) continue;
        const float foot = HeadInside(s, std::hypot(at.x, at.y)) - 0.05f;
        const float length = s.driveTop - foot;
        drives +=
            Lathe({{0, 0}, {DriveRadius, 0}, {DriveRadius, length}, {0, length}}, Stainless, Sides)
                .At(at.x, foot, at.y);
        const float coil = s.flangeHeight + 3.2f;
        drives += Lathe({{0, 0}, {CoilRadius, 0}, {CoilRadius, 1.6f}, {0, 1.6f}}, GreyPaint, Sides)
                      .At(at.x, coil, at.y);
    }
    return drives;
}

/// The drive rods and their clusters' spiders, which the drives step up and down.
Model ControlRods(const PwrVesselShape& s) {
    constexpr int Sides = 6;
    const float bottom = s.coreBottom + s.fuelLength + 0.1f;
    const float length = s.driveTop - 1.0f - bottom;
    Model rods;
    for (const Vec2 at : PwrCoreLayout(s)) {
        if (!HasCluster(at, s.assemblyPitch)) continue;
        rods += Lathe({{0, 0}, {0.03f, 0}, {0.03f, length}, {0, length}}, DarkPaint, Sides)
                    .At(at.x, bottom, at.y);
        rods += Box({0.17f, 0.08f, 0.02f}, DarkPaint, 0.005f).At(at.x, bottom, at.y).As(Detail);
        rods += Box({0.02f, 0.08f, 0.17f}, DarkPaint, 0.005f).At(at.x, bottom, at.y).As(Detail);
    }
    return rods.Moving("control_rods", {0, bottom, 0});
}

/// A nozzle with its stub of pipe and the water in both, along +z from the belt, the water
/// reaching in to `waterFrom` from the axis through the bores made for it.
Model Nozzle(const PwrVesselShape& s, Material water, float waterFrom) {
    const float belt = OuterRadius(s) + BeltThickening;
    const float length = StubLength + 1.0f;
    Model nozzle = Ring({{s.boreRadius, 0},
                         {s.nozzleRadius + 0.15f, 0},
                         {s.nozzleRadius, 0.6f},
                         {s.nozzleRadius * 0.8f, 1.0f},
                         {s.nozzleRadius * 0.8f, length},
                         {s.boreRadius, length}},
                        VesselSteel, 32)
                       .AlongZ()
                       .At(0, 0, belt - 0.05f);
    const float bore = s.boreRadius - 0.005f, flow = belt - 0.05f + length - waterFrom;
    nozzle +=
        Lathe({{0, 0}, {bore, 0}, {bore, flow}, {0, flow}}, water, 32).AlongZ().At(0, 0, waterFrom);
    return nozzle;
}

}  // namespace

std::vector<Vec2> PwrCoreLayout(const PwrVesselShape& s) {
    std::vector<Vec2> layout;
    const int reach = static_cast<int>(s.coreRadius / s.assemblyPitch) + 1;
    for (int i = -reach; i <= reach; ++i) {
        for (int j = -reach; j <= reach; ++j) {
            const Vec2 at{s.assemblyPitch * static_cast<float>(i),
                          s.assemblyPitch * static_cast<float>(j)};
            if (std::hypot(at.x, at.y) <= s.coreRadius) layout.push_back(at);
        }
    }
    return layout;
}

Model PwrVessel(const PwrVesselShape& s) {
    // The outlets carry the core's hot water from inside the barrel, through it and the wall;
    // the inlets bring the cold water through the wall into the downcomer.
    const float barrel = s.innerRadius - BarrelGap;
    const float belt = OuterRadius(s) + BeltThickening;
    Model shell = Shell(s);
    Model internals = Internals(s);
    for (const float yaw : OutletYaws) {
        shell = shell.Cut(Bore(s, yaw, s.innerRadius - 0.05f, belt + 0.05f), VesselSteel);
        internals =
            internals.Cut(Bore(s, yaw, barrel - BarrelWall - 0.05f, barrel + 0.05f), Cladding);
    }
    for (const float yaw : InletYaws)
        shell = shell.Cut(Bore(s, yaw, s.innerRadius - 0.05f, belt + 0.05f), VesselSteel);
    Model vessel = shell + ClosureHead(s) + Studs(s) + internals + Drives(s) + ControlRods(s);
    for (const float yaw : OutletYaws) {
        vessel +=
            Nozzle(s, HotWater, barrel - BarrelWall - 0.01f).TurnY(yaw).At(0, s.nozzleHeight, 0);
        // The barrel's outlet boss meets the nozzle across the downcomer.
        vessel += Ring({{s.boreRadius, 0},
                        {s.boreRadius + 0.1f, 0},
                        {s.boreRadius + 0.1f, BarrelGap + 0.04f},
                        {s.boreRadius, BarrelGap + 0.04f}},
                       Cladding, 32)
                      .AlongZ()
                      .At(0, 0, s.innerRadius - BarrelGap - 0.02f)
                      .TurnY(yaw)
                      .At(0, s.nozzleHeight, 0);
    }
    for (const float yaw : InletYaws)
        vessel += Nozzle(s, ColdWater, s.innerRadius - 0.01f).TurnY(yaw).At(0, s.nozzleHeight, 0);
    // The cold water comes down the downcomer to the bottom head; it is drawn from below the
    // outlets' bosses, which cross it.
    const float downcomerTop = s.nozzleHeight - s.nozzleRadius - 0.1f;
    vessel += Ring({{s.innerRadius - BarrelGap + 0.005f, s.coreBottom - 0.7f},
                    {s.innerRadius - 0.005f, s.coreBottom - 0.7f},
                    {s.innerRadius - 0.005f, downcomerTop},
                    {s.innerRadius - BarrelGap + 0.005f, downcomerTop}},
                   ColdWater, 64);

    const float out = OuterRadius(s);
    vessel.Anchor("vessel", Toward(225, out, s.coreBottom + 1));
    vessel.Anchor("closure_head", Toward(210, out * 0.75f, HeadInside(s, out * 0.75f) + 0.2f));
    vessel.Anchor("studs",
                  Toward(240, out + FlangeOut * 0.55f, s.flangeHeight + HeadFlangeDepth + 0.5f));
    vessel.Anchor("control_rod_drives", {-0.65f, s.driveTop - 2.5f, -1.3f});
    // Inside, on the faces that a cut of the front right quarter opens.
    vessel.Anchor("core_barrel",
                  {0, s.coreBottom + s.fuelLength * 0.2f, -(s.innerRadius - BarrelGap)});
    vessel.Anchor("core", {0, s.coreBottom + s.fuelLength * 0.6f, -s.coreRadius * 0.5f});
    vessel.Anchor("inlet_nozzle", Toward(180, belt + 1.0f, s.nozzleHeight + s.nozzleRadius * 0.8f));
    vessel.Anchor("outlet_nozzle", Toward(90, belt + 1.0f, s.nozzleHeight + s.nozzleRadius * 0.8f));
    return vessel;
}

}  // namespace Modeller
