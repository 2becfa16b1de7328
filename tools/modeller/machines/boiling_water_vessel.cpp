#include "modeller/machines/boiling_water_vessel.h"

#include <cmath>

#include "modeller/kit/arrays.h"
#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/pipe.h"
#include "modeller/model/palette.h"

namespace Modeller {

namespace {

using Shape = BoilingWaterVesselShape;

// Heights above the bottom of the bottom head.
constexpr float HeadDepth = 1.7f;  ///< Both heads are half-ellipsoids this deep.
constexpr float PumpDeck = 2.9f;   ///< The shroud's support plate, which the diffusers pass.
constexpr float CorePlate = 4.25f;
constexpr float FuelBottom = 4.45f, FuelHeight = 3.8f;
constexpr float TopGuide = 8.35f;
constexpr float ShroudTop = 9.4f;
constexpr float SeparatorBottom = 11.1f, SeparatorTop = 13.2f;
constexpr float DryerBase = 14.9f, DryerTop = 17.4f;
constexpr float FeedwaterHeight = 13.4f, SteamNozzleHeight = 16.4f;
constexpr float RiserNozzleHeight = 4.6f, SuctionNozzleHeight = 3.3f;
constexpr float HeaderHeight = 2.3f;

// Radii.
constexpr float ShroudInner = 2.62f, ShroudOuter = 2.72f;
constexpr float JetPumpRadius = 2.96f, JetPumpSpread = 0.38f;
constexpr float HeaderRadius = 4.3f, PumpRadius = 5.6f;
constexpr float CellPitch = 0.3048f;  ///< Four bundles round each control blade.
constexpr float SeparatorPitch = 0.44f;

constexpr float PumpAxis = 0.7f;  ///< Height of the recirculation pumps' nozzles.

/// A plain round bar on the y axis from `bottom` to `top`, with few sides.
Model Bar(float radius, float bottom, float top, Material material, int sides = 10) {
    return Lathe({{0, bottom}, {radius, bottom}, {radius, top}, {0, top}}, material, sides);
}

/// Points of an ellipse's quarter about `centre`, from `from` to `to` degrees (0 is outward).
/// The poles lie on the axis exactly, so that the solid closes there without slivers.
std::vector<Vec2> Arc(Vec2 centre, Vec2 axes, float from, float to, int steps = 12) {
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        const float degrees =
            from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        const bool pole = std::abs(std::abs(degrees) - 90) < 1e-3f;
        const float t = Radians(degrees);
        points.push_back(centre + Vec2{pole ? 0 : axes.x * std::cos(t), axes.y * std::sin(t)});
    }
    return points;
}

void Append(std::vector<Vec2>& to, const std::vector<Vec2>& points) {
    to.insert(to.end(), points.begin(), points.end());
}

float Outer(const Shape& s) { return s.innerRadius + s.wall; }
float FlangeJoint(const Shape& s) { return s.height - HeadDepth - 0.2f; }

/// Height of the bottom head's inside at a distance from the axis.
float BottomHeadInside(const Shape& s, float radius) {
    const float t = std::min(radius / s.innerRadius, 1.0f);
    return HeadDepth - (HeadDepth - s.wall) * std::sqrt(1 - t * t);
}

Model Shell(const Shape& s) {
    const float ro = Outer(s), ri = s.innerRadius, joint = FlangeJoint(s);
    constexpr float FlangeOut = 0.28f, FlangeDepth = 0.6f;
    std::vector<Vec2> body;
    Append(body, Arc({0, HeadDepth}, {ro, HeadDepth}, -90, 0));
    Append(body, {{ro, joint - FlangeDepth - 0.1f},
                  {ro + FlangeOut, joint - FlangeDepth},
                  {ro + FlangeOut, joint},
                  {ri, joint}});
    Append(body, Arc({0, HeadDepth}, {ri, HeadDepth - s.wall}, 0, -90));
    Model vessel = Lathe(body, DarkSteel);

    const float crown = s.height - joint - 0.45f;
    std::vector<Vec2> head{{ri, joint}, {ro + FlangeOut, joint}, {ro + FlangeOut, joint + 0.4f}};
    Append(head, Arc({0, joint + 0.45f}, {ro, crown}, 0, 90));
    Append(head, Arc({0, joint + 0.45f}, {ri, crown - s.wall}, 90, 0));
    head.push_back({ri, joint});
    vessel += Lathe(head, DarkSteel);
    vessel += Bar(0.2f, s.height - 0.1f, s.height + 0.3f, DarkSteel, 16);  // head vent
    // The studs that close the head, with their nuts above the flange.
    Model stud = Bar(0.06f, joint - FlangeDepth - 0.05f, joint + 0.55f, Steel, 8);
    stud += Bar(0.1f, joint + 0.4f, joint + 0.52f, Steel, 6);
    constexpr int Studs = 56;
    vessel += Radial(stud.At(0, 0, ro + FlangeOut / 2), Studs).As(Detail);
    return vessel;
}

/// Centres of the control cells, each with a blade and its drive, within the core's circle.
std::vector<Vec2> ControlCells(const Shape& s) {
    std::vector<Vec2> cells;
    const int reach = static_cast<int>(s.coreRadius / CellPitch) + 1;
    for (int i = -reach; i < reach; ++i) {
        for (int k = -reach; k < reach; ++k) {
            const Vec2 centre{(static_cast<float>(i) + 0.5f) * CellPitch,
                              (static_cast<float>(k) + 0.5f) * CellPitch};
            if (glm::length(centre) + CellPitch * 0.7f <= s.coreRadius) cells.push_back(centre);
        }
    }
    return cells;
}

Model Core(const Shape& s) {
    Model core = Cylinder(ShroudInner, 0.15f, Steel).At(0, CorePlate, 0);
    constexpr float Bundle = 0.134f, Blade = 0.25f, BladeWeb = 0.008f, Inserted = 1.4f;
    const Model bundle = Box({Bundle, FuelHeight, Bundle}, Fuel, 0.01f);
    Model blade = Box({Blade, Inserted, BladeWeb}, DarkSteel, 0.002f);
    blade += Box({BladeWeb, Inserted, Blade}, DarkSteel, 0.002f);
    for (const Vec2 cell : ControlCells(s)) {
        for (const float dx : {-0.25f, 0.25f}) {
            for (const float dz : {-0.25f, 0.25f}) {
                core += bundle.At(cell.x + dx * CellPitch, FuelBottom, cell.y + dz * CellPitch);
            }
        }
        core += blade.At(cell.x, FuelBottom, cell.y);
    }
    // The top guide: a grid of plates that holds the bundles' upper ends apart.
    constexpr float GuideHeight = 0.3f, Plate = 0.02f;
    const float grid = ShroudInner - 0.05f;
    core += Tube(ShroudInner, ShroudInner - 0.12f, GuideHeight, Steel).At(0, TopGuide, 0);
    for (float at = -std::floor(grid / CellPitch) * CellPitch; at < grid; at += CellPitch) {
        const float chord = 2 * std::sqrt(grid * grid - at * at);
        core += Box({Plate, GuideHeight, chord}, Steel, 0.004f).At(at, TopGuide, 0);
        core += Box({chord, GuideHeight, Plate}, Steel, 0.004f).At(0, TopGuide, at);
    }
    core.Anchor("core", {0.6f, FuelBottom + FuelHeight * 0.5f, 0});
    return core;
}

/// The drives below the bottom head, their housings, and the guide tubes up to the core plate.
Model ControlRodDrives(const Shape& s) {
    Model drives;
    const float bottom = -s.driveLength;
    for (const Vec2 cell : ControlCells(s)) {
        const float head = BottomHeadInside(s, glm::length(cell));
        Model drive = Bar(0.076f, bottom + 0.5f, head + 0.1f, Steel, 8);
        drive += Bar(0.11f, bottom, bottom + 0.5f, DarkPaint, 8);
        drive += Bar(0.13f, bottom + 0.46f, bottom + 0.56f, Steel, 8);  // the housing's flange
        drive += Bar(0.12f, head, CorePlate, Stainless, 8);             // guide tube
        drives += drive.At(cell.x, 0, cell.y);
    }
    drives.Anchor("control_rod_drive", {0.8f, bottom + 0.3f, 0});
    return drives;
}

Model Shroud(const Shape& s) {
    Model shroud = Tube(ShroudOuter, ShroudInner, ShroudTop - PumpDeck, Steel).At(0, PumpDeck, 0);
    shroud += Tube(s.innerRadius, ShroudOuter, 0.08f, Steel).At(0, PumpDeck, 0);
    // The shroud head, a shallow dome that carries the separators' standpipes.
    constexpr float Rise = 0.85f, Thick = 0.1f, Rim = 2.85f;
    std::vector<Vec2> head{{ShroudInner, ShroudTop}, {Rim, ShroudTop}, {Rim, ShroudTop + 0.1f}};
    Append(head, Arc({0, ShroudTop + 0.1f}, {ShroudOuter, Rise}, 0, 90));
    Append(head, Arc({0, ShroudTop + 0.1f}, {ShroudOuter - Thick, Rise - Thick}, 90, 0));
    head.push_back({ShroudInner, ShroudTop});
    shroud += Lathe(head, Steel);
    shroud.Anchor("shroud", {ShroudOuter, ShroudTop - 0.5f, 0});
    return shroud;
}

float ShroudHeadTop(float radius) {
    constexpr float Rise = 0.85f;
    const float t = std::min(radius / ShroudOuter, 1.0f);
    return ShroudTop + 0.1f + Rise * std::sqrt(1 - t * t);
}

Model Separators(const Shape& s) {
    Model separators;
    const Model body = Lathe({{0, SeparatorBottom},
                              {0.19f, SeparatorBottom},
                              {0.19f, SeparatorTop - 0.25f},
                              {0.14f, SeparatorTop},
                              {0, SeparatorTop}},
                             Stainless, 12);
    const float reach = s.coreRadius - 0.05f;
    for (float x = -reach; x <= reach; x += SeparatorPitch) {
        for (float z = -reach; z <= reach; z += SeparatorPitch) {
            const Vec2 at{x + SeparatorPitch / 2, z + SeparatorPitch / 2};
            if (glm::length(at) > reach) continue;
            const float foot = ShroudHeadTop(glm::length(at)) - 0.08f;
            separators += Bar(0.085f, foot, SeparatorBottom + 0.05f, Steel, 8).At(at.x, 0, at.y);
            separators += body.At(at.x, 0, at.y);
        }
    }
    separators.Anchor("steam_separator", {1.2f, (SeparatorBottom + SeparatorTop) / 2, 0});
    return separators;
}

Model Dryer(const Shape& s) {
    const float skirt = s.innerRadius - 0.24f;
    Model dryer = Tube(skirt, skirt - 0.05f, DryerBase - SeparatorTop + 0.3f, Steel)
                      .At(0, SeparatorTop - 0.3f, 0);
    dryer += Tube(skirt, skirt - 0.35f, 0.12f, Steel).At(0, DryerBase, 0);
    dryer += Tube(skirt, skirt - 0.05f, DryerTop - DryerBase, Steel).At(0, DryerBase, 0);
    // Banks of chevron vanes in parallel rows; the steam passes through them sideways and
    // leaves its droplets on the vanes.
    constexpr float BankBottom = 0.6f, BankTop = 0.34f, BankHeight = 2.0f, Spacing = 0.9f;
    const std::vector<Vec2> outline{{-BankBottom / 2, 0},
                                    {BankBottom / 2, 0},
                                    {BankTop / 2, BankHeight},
                                    {0, BankHeight + 0.25f},
                                    {-BankTop / 2, BankHeight}};
    const float inside = skirt - 0.06f;
    for (int bank = -2; bank <= 3; ++bank) {
        const float x = (static_cast<float>(bank) - 0.5f) * Spacing;
        const float chord =
            2 * std::sqrt(inside * inside - (std::abs(x) + 0.3f) * (std::abs(x) + 0.3f));
        dryer += Extrude(outline, chord, Stainless).At(x, DryerBase + 0.12f, -chord / 2);
        for (const float side : {-1.0f, 1.0f}) {
            dryer +=
                Row(Box({0.02f, BankHeight * 0.8f, 0.04f}, Steel, 0.004f),
                    static_cast<int>(chord / 0.16f), {0, 0, 0.16f})
                    .At(x + side * (BankBottom + BankTop) / 4, DryerBase + 0.25f, -chord / 2 + 0.1f)
                    .As(Detail);
        }
    }
    dryer.Anchor("steam_dryer", {1.3f, DryerBase + 1.2f, 0});
    return dryer;
}

/// One riser and the two jet pumps it feeds, toward +z.
Model JetPumpPair(const Shape& s) {
    const float r = JetPumpRadius, nozzle = Outer(s) - 0.05f;
    Model pair = Pipe(
        Rounded(
            {{0, RiserNozzleHeight, nozzle}, {0, RiserNozzleHeight, r}, {0, ShroudTop - 0.3f, r}},
            0.3f),
        0.13f, Steel, 16);
    const Model diffuser = Lathe(
        {{0, PumpDeck - 0.05f}, {0.17f, PumpDeck - 0.05f}, {0.11f, 5.8f}, {0, 5.8f}}, Steel, 16);
    for (const float side : {-JetPumpSpread, JetPumpSpread}) {
        pair += Pipe(Rounded({{0, ShroudTop - 0.4f, r},
                              {0, ShroudTop - 0.1f, r},
                              {side, ShroudTop - 0.1f, r},
                              {side, 5.7f, r}},
                             0.15f),
                     0.1f, Steel, 16);
        pair += diffuser.At(side, 0, r);
        // The clamp that holds the mixer to the riser.
        pair += Box({std::abs(side) * 2, 0.1f, 0.08f}, DarkSteel).At(0, 7.0f, r);
    }
    return pair;
}

/// A recirculation loop: its pump draws water from the annulus and drives it through a ring
/// header to the jet pumps' risers. The pump's shaft and coupling show between pump and motor.
Model RecirculationLoop(const Shape& s, float pumpYaw, float suctionYaw, float dischargeYaw,
                        float fromYaw, float toYaw) {
    constexpr float Main = 0.25f, Branch = 0.16f;
    Model loop = Pipe(Rounded({AroundAxis(suctionYaw, s.innerRadius, SuctionNozzleHeight),
                               AroundAxis(suctionYaw, PumpRadius, SuctionNozzleHeight),
                               AroundAxis(suctionYaw, PumpRadius, PumpAxis),
                               AroundAxis(pumpYaw, PumpRadius, PumpAxis)},
                              0.6f),
                      Main, HotWater);
    loop += Pipe(Rounded({AroundAxis(pumpYaw, PumpRadius, PumpAxis),
                          AroundAxis(dischargeYaw, PumpRadius, PumpAxis),
                          AroundAxis(dischargeYaw, PumpRadius, HeaderHeight),
                          AroundAxis(dischargeYaw, HeaderRadius, HeaderHeight)},
                         0.5f),
                 Main, HotWater);
    std::vector<Vec3> ring;
    for (float yaw = fromYaw; yaw <= toYaw + 0.01f; yaw += 6) {
        ring.push_back(AroundAxis(yaw, HeaderRadius, HeaderHeight));
    }
    loop += Pipe(ring, Main, HotWater);
    for (float yaw = fromYaw; yaw <= toYaw + 0.01f;
         yaw += 360.0f / static_cast<float>(s.jetPumpPairs)) {
        loop += Pipe(Rounded({AroundAxis(yaw, HeaderRadius, HeaderHeight),
                              AroundAxis(yaw, HeaderRadius, RiserNozzleHeight),
                              AroundAxis(yaw, Outer(s) - 0.05f, RiserNozzleHeight)},
                             0.4f),
                     Branch, HotWater);
    }
    // Pump casing on its base, the lantern that carries the motor, and the motor.
    Model pump = Box({1.6f, 0.2f, 1.6f}, GreyPaint);
    pump += Lathe({{0, 0.2f}, {0.55f, 0.2f}, {0.7f, 0.6f}, {0.6f, 1.2f}, {0, 1.2f}}, GreyPaint);
    for (int leg = 0; leg < 4; ++leg) {
        pump += Box({0.16f, 0.6f, 0.16f}, GreyPaint)
                    .At(0.45f, 1.15f, 0)
                    .TurnY(45 + 90 * static_cast<float>(leg));
    }
    pump += Cylinder(0.75f, 0.25f, GreyPaint).At(0, 1.7f, 0);
    pump += Cylinder(0.7f, 2.1f, BluePaint).At(0, 1.95f, 0);
    pump += Cylinder(0.5f, 0.25f, BluePaint).At(0, 4.05f, 0);
    Model shaft = Bar(0.1f, 1.2f, 1.75f, Stainless, 16);
    shaft += Cylinder(0.28f, 0.1f, Steel).At(0, 1.42f, 0);
    shaft += Box({0.1f, 0.12f, 0.12f}, SafetyYellow).At(0.22f, 1.41f, 0);
    pump += shaft.Moving("recirculation_pump_shaft");
    const Vec3 at = AroundAxis(pumpYaw, PumpRadius, 0);
    loop += pump.TurnY(pumpYaw).At(at);
    loop.Anchor("recirculation_pump", AroundAxis(pumpYaw, PumpRadius + 0.7f, 3.0f));
    return loop;
}

Model Nozzles(const Shape& s) {
    Model nozzles;
    const float ro = Outer(s);
    // Feedwater enters through four nozzles into spargers that spread it round the annulus.
    const float sparger = s.innerRadius - 0.15f;
    for (const float centre : {45.0f, 135.0f, 225.0f, 315.0f}) {
        std::vector<Vec3> arc;
        for (float yaw = centre - 40; yaw <= centre + 40.01f; yaw += 5)
            arc.push_back(AroundAxis(yaw, sparger, FeedwaterHeight));
        nozzles += Pipe(arc, 0.07f, ColdWater, 12);
        nozzles += Pipe({AroundAxis(centre, sparger, FeedwaterHeight),
                         AroundAxis(centre, ro + 0.45f, FeedwaterHeight)},
                        0.13f, ColdWater, 16);
        nozzles += Cylinder(0.24f, 0.45f, DarkSteel)
                       .AlongZ()
                       .At(0, FeedwaterHeight, ro - 0.05f)
                       .TurnY(centre);
    }
    nozzles.Anchor("feedwater", AroundAxis(225, ro + 0.5f, FeedwaterHeight + 0.3f));
    for (const float yaw : {240.0f, 260.0f, 280.0f, 300.0f}) {
        nozzles += Cylinder(0.4f, 0.5f, DarkSteel)
                       .AlongZ()
                       .At(0, SteamNozzleHeight, ro - 0.05f)
                       .TurnY(yaw);
    }
    nozzles.Anchor("main_steam", AroundAxis(240, ro + 0.55f, SteamNozzleHeight + 0.5f));
    return nozzles;
}

}  // namespace

Vec3 AroundAxis(float yaw, float radius, float height) {
    return {radius * std::sin(Radians(yaw)), height, radius * std::cos(Radians(yaw))};
}

Model BoilingWaterVessel(const BoilingWaterVesselShape& shape) {
    Model vessel = Shell(shape) + Core(shape) + ControlRodDrives(shape) + Shroud(shape);
    vessel += Separators(shape) + Dryer(shape) + Nozzles(shape);
    const float step = 360.0f / static_cast<float>(shape.jetPumpPairs);
    for (int pair = 0; pair < shape.jetPumpPairs; ++pair)
        vessel += JetPumpPair(shape).TurnY(step * static_cast<float>(pair));
    vessel.Anchor("jet_pump", {JetPumpRadius, PumpDeck + 1.4f, 0});
    // The two loops leave the front right quarter free, where a cut looks in.
    // The front left loop comes first, so that its pump takes the plain anchor name.
    vessel += RecirculationLoop(shape, 240, 198, 262, 180 + step, 360);
    vessel += RecirculationLoop(shape, 40, 18, 62, step, 180);
    return vessel;
}

}  // namespace Modeller
