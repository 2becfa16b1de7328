#include <cmath>

#include "modeller/kit/arrays.h"
#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/pipe.h"
#include "modeller/kit/regions.h"
#include "modeller/kit/terrain.h"
#include "modeller/machines/heliostat.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// A molten-salt tower plant: the receiver on a 150 m tower in a ring of heliostats, and in front
// of it, toward the visitor, the salt tanks, the steam generator and the turbine hall.
constexpr float TowerTop = 121, TowerBase = 9, TowerHead = 6;
constexpr float ReceiverBottom = 122, ReceiverTop = 142, ReceiverRadius = 5;
constexpr float CapTop = 146, MastTop = 150;
constexpr Vec3 ReceiverMiddle{0, (ReceiverBottom + ReceiverTop) / 2, 0};

constexpr float TankRadius = 13, TankHeight = 12, TankZ = -40, TankX = 20;
constexpr float GeneratorZ = -62;
constexpr float HallFront = -98, HallBack = -80, HallHalfWidth = 18, HallHeight = 14;
constexpr float TurbineAxis = 4.5f, TurbineZ = -89;

constexpr float FirstRing = 70, RingStep = 15, LastRing = 400;
constexpr float TableField = 160;  ///< Heliostats farther out are left off the table.
constexpr float ClearYaw = 32;     ///< Half the angle kept free in front for the power block.
constexpr float ClearReach = 135;

constexpr Material HotSalt = RedPaint;
constexpr Material ColdSalt = BluePaint;
constexpr Material Cladding = Paint(0xd3d8dc);

Model Bar(float radius, float bottom, float top, Material material, int sides = 12) {
    return Lathe({{0, bottom}, {radius, bottom}, {radius, top}, {0, top}}, material, sides);
}

/// Concrete sleepers every few metres under a pipe that runs level from `a` to `b`.
Model Sleepers(Vec3 a, Vec3 b, float radius) {
    constexpr float Spacing = 6;
    Model sleepers;
    const float length = glm::length(b - a);
    const int count = std::max(1, static_cast<int>(length / Spacing));
    for (int i = 0; i <= count; ++i) {
        const Vec3 at = a + (b - a) * (static_cast<float>(i) / static_cast<float>(count));
        sleepers += Box({radius * 2 + 0.4f, at.y - radius, radius * 2 + 0.4f}, DarkConcrete)
                        .At(at.x, 0, at.z);
    }
    return sleepers;
}

/// The concrete tower, the receiver's tube panels round its top and the salt lines up its front.
Model Tower() {
    Model tower = Lathe({{0, 0},
                         {TowerBase + 1, 0},
                         {TowerBase + 1, 0.6f},
                         {TowerBase, 0.6f},
                         {TowerHead, TowerTop},
                         {0, TowerTop}},
                        Concrete);
    // A door and its steps at the foot, toward the visitor.
    constexpr float DoorX = 5;
    const float face = -std::sqrt(TowerBase * TowerBase - DoorX * DoorX);
    tower += Box({1.1f, 2.2f, 0.6f}, DarkPaint).At(DoorX, 0.6f, face + 0.15f);
    tower += Box({1.6f, 0.3f, 1.2f}, DarkConcrete).At(DoorX, 0.3f, face - 0.5f);
    // A platform under the receiver, with its railing.
    tower += Tube(TowerHead + 3, TowerHead - 1, 0.4f, GreyPaint).At(0, TowerTop - 0.4f, 0);
    tower += Radial(Box({0.08f, 1.1f, 0.08f}, SafetyYellow).At(0, TowerTop, TowerHead + 2.9f), 48)
                 .As(Detail);
    // The receiver: panels of black-coated tubes that glow in the concentrated sunlight.
    constexpr int Panels = 24;
    tower += Bar(ReceiverRadius - 0.4f, TowerTop, ReceiverTop + 0.5f, DarkSteel, 24);
    tower += Radial(Box({1.25f, ReceiverTop - ReceiverBottom, 0.35f}, Paint(0xffe2a6).Glowing(), 0)
                        .At(0, ReceiverBottom, ReceiverRadius - 0.2f),
                    Panels);
    // Above it, the housing of the salt's headers and the mast with the obstacle light.
    tower += Lathe({{0, ReceiverTop + 0.5f},
                    {ReceiverRadius + 0.6f, ReceiverTop + 0.5f},
                    {ReceiverRadius + 0.6f, CapTop - 1},
                    {ReceiverRadius - 1, CapTop},
                    {0, CapTop}},
                   GreyPaint);
    tower += Bar(0.3f, CapTop, MastTop - 0.4f, Steel);
    tower += Bar(0.35f, MastTop - 0.4f, MastTop, RedPaint.Glowing());
    tower.Anchor("receiver", {0, ReceiverMiddle.y, -ReceiverRadius - 0.2f});
    tower.Anchor("tower", {0, 45, -TowerBase + 3 * (45.0f / TowerTop) - 0.1f});
    return tower;
}

/// The salt runs cold up the riser and hot down the downcomer, both on the tower's front.
Model TowerLines() {
    constexpr float Lift = 1.5f, Radius = 0.35f;
    const float out = TowerBase + 0.6f, outTop = TowerHead + 0.6f;
    Model lines;
    for (const float side : {-1.0f, 1.0f}) {
        const Material salt = side < 0 ? ColdSalt : HotSalt;
        const float tankX = side * TankX;
        lines += Pipe(Rounded({{tankX, TankHeight - 2, TankZ + TankRadius - 0.2f},
                               {tankX, Lift, TankZ + TankRadius + 4},
                               {side * 2, Lift, TankZ + TankRadius + 4},
                               {side * 2, Lift, -out},
                               {side * 2, TowerTop - 1, -outTop},
                               {side * 2, ReceiverBottom + 0.2f, -ReceiverRadius + 0.2f}},
                              2),
                      Radius, salt);
        lines += Sleepers({tankX, Lift, TankZ + TankRadius + 4},
                          {side * 2, Lift, TankZ + TankRadius + 4}, Radius);
        lines +=
            Sleepers({side * 2, Lift, TankZ + TankRadius + 7}, {side * 2, Lift, -out - 2}, Radius);
    }
    return lines;
}

/// An insulated tank with a domed roof, a band in the colour of the salt it holds and a stair.
Model Tank(Material salt) {
    Model tank = Cylinder(TankRadius + 1, 0.6f, Concrete);
    tank += Lathe({{0, 0.6f},
                   {TankRadius, 0.6f},
                   {TankRadius, TankHeight},
                   {TankRadius * 0.6f, TankHeight + 1.4f},
                   {0, TankHeight + 1.8f}},
                  Cladding);
    tank += Tube(TankRadius + 0.05f, TankRadius - 0.2f, 1.2f, salt).At(0, TankHeight - 3, 0);
    // A stair winds up its side toward the roof; the treads give its size away.
    constexpr int Treads = 40;
    for (int step = 0; step < Treads; ++step) {
        const float t = static_cast<float>(step) / Treads;
        tank += Box({0.3f, 0.08f, 1.0f}, Steel, 0.01f)
                    .At(0, 0.6f + t * (TankHeight - 0.6f), TankRadius + 0.5f)
                    .TurnY(200 + t * 70)
                    .As(Detail);
    }
    return tank;
}

/// Salt-to-water heat exchangers on a steel frame: preheater, evaporator and superheater.
Model SteamGenerator() {
    constexpr float Length = 12;
    Model generator;
    for (int leg = 0; leg < 3; ++leg) {
        for (const float z : {-2.0f, 2.0f}) {
            generator +=
                Box({0.4f, 8, 0.4f}, GreyPaint)
                    .At(-Length / 2 + 1 + static_cast<float>(leg) * (Length / 2 - 1), 0, z);
        }
    }
    const float heights[] = {2.2f, 4.6f, 7.0f};
    const float radii[] = {0.9f, 1.2f, 0.8f};
    for (int shell = 0; shell < 3; ++shell) {
        generator += Lathe({{0, 0},
                            {radii[shell] * 0.8f, 0},
                            {radii[shell], 0.5f},
                            {radii[shell], Length - 0.5f},
                            {radii[shell] * 0.8f, Length},
                            {0, Length}},
                           Steel, 24)
                         .AlongX()
                         .At(-Length / 2, heights[shell], 0);
        generator +=
            Box({Length - 1, 0.2f, 4.4f}, GreyPaint).At(0, heights[shell] - radii[shell] - 0.2f, 0);
    }
    generator.Anchor("steam_generator", {0, 4.6f, -1.3f});
    return generator.At(0, 0, GeneratorZ);
}

Model PowerBlockLines() {
    constexpr float Lift = 1.5f;
    Model lines;
    // Hot salt to the superheater end, cooled salt back to the cold tank.
    lines += Pipe(Rounded({{TankX - 4, Lift, TankZ - TankRadius + 1},
                           {TankX - 4, Lift, GeneratorZ},
                           {5.6f, 7.0f, GeneratorZ}},
                          2),
                  0.3f, HotSalt);
    lines += Pipe(Rounded({{-5.6f, 2.2f, GeneratorZ},
                           {-TankX + 4, Lift, GeneratorZ},
                           {-TankX + 4, Lift, TankZ - TankRadius + 1}},
                          2),
                  0.3f, ColdSalt);
    // Steam to the turbine through the hall's open side; feedwater back from the condenser.
    lines += Pipe(Rounded({{0, 7.8f, GeneratorZ},
                           {0, 9.5f, GeneratorZ - 4},
                           {0, 9.5f, TurbineZ + 4},
                           {-7, 9.5f, TurbineZ},
                           {-7, TurbineAxis + 1.2f, TurbineZ}},
                          1.2f),
                  0.3f, Steam);
    lines += Sleepers({TankX - 4, Lift, TankZ - TankRadius - 1}, {TankX - 4, Lift, GeneratorZ + 3},
                      0.3f);
    lines += Sleepers({-TankX + 4, Lift, TankZ - TankRadius - 1},
                      {-TankX + 4, Lift, GeneratorZ + 3}, 0.3f);
    lines += Sleepers({4, 1.0f, HallBack + 2}, {4, 1.0f, GeneratorZ - 5}, 0.2f);
    lines += Pipe(Rounded({{4, 1.0f, TurbineZ + 2},
                           {4, 1.0f, GeneratorZ - 3},
                           {-4, 2.2f, GeneratorZ - 3},
                           {-4, 2.2f, GeneratorZ}},
                          1),
                  0.2f, ColdWater);
    return lines;
}

/// The turbine hall with its side toward the tower cut open, the turbine's casing opened above
/// its axis to show the rotor, and the generator.
Model TurbineHall() {
    const float depth = HallBack - HallFront, middle = (HallBack + HallFront) / 2;
    constexpr float Wall = 0.3f;
    Model hall = Box({HallHalfWidth * 2, Wall, depth}, GreyPaint).At(0, HallHeight, middle);
    hall += Box({HallHalfWidth * 2, HallHeight, Wall}, WhitePaint).At(0, 0, HallFront + Wall / 2);
    hall += Box({HallHalfWidth * 2, HallHeight, Wall}, WhitePaint).At(0, 0, HallBack - Wall / 2);
    for (const float side : {-1.0f, 1.0f}) {
        hall += Box({Wall, HallHeight, depth}, WhitePaint)
                    .At(side * (HallHalfWidth - Wall / 2), 0, middle);
    }
    Region open = HalfSpace({0, 0, HallBack - 1}, {0, 0, 1});
    open.push_back({{0, 1.2f, 0}, {0, 1, 0}});
    hall = hall.Cut(open);
    hall += Box({1.1f, 2.2f, 0.1f}, DarkPaint).At(HallHalfWidth - 4, 0, HallFront - 0.05f);

    // The turbine on its concrete table, steam entering at its high-pressure end on the left.
    hall += Box({26, TurbineAxis - 1.8f, 5}, Concrete).At(-1, 0, TurbineZ);
    const Model casing = Lathe({{0, 0}, {1.4f, 0}, {1.6f, 3}, {2.3f, 6}, {2.5f, 10}, {0, 10}},
                               GreenPaint.Shade(0.8f))
                             .TurnZ(-90)
                             .At(-12, TurbineAxis, TurbineZ);
    Region lid = HalfSpace({0, TurbineAxis, 0}, {0, 1, 0});
    lid.push_back({{0, 0, TurbineZ}, {0, 0, 1}});
    hall += casing.Cut(lid);
    Model rotor = Bar(0.35f, 0, 22, Steel, 16).TurnZ(-90).At(-12.5f, TurbineAxis, TurbineZ);
    for (int stage = 0; stage < 9; ++stage) {
        const float along = 0.6f + static_cast<float>(stage) * 1.05f;
        const float reach = 1.25f + 0.12f * static_cast<float>(stage);
        rotor += Cylinder(reach, 0.25f, Steel).TurnZ(-90).At(-12 + along, TurbineAxis, TurbineZ);
    }
    hall += rotor.Moving("turbine_rotor", {0, TurbineAxis, TurbineZ});
    hall += Cylinder(1.8f, 7, GreenPaint).TurnZ(-90).At(1.5f, TurbineAxis, TurbineZ);
    hall.Anchor("turbine", {-6, TurbineAxis + 2.6f, TurbineZ + 1});
    hall.Anchor("generator", {5, TurbineAxis + 1.9f, TurbineZ});
    return hall;
}

/// The basin of water for the steam cycle and for washing the mirrors, walled above the ground.
Model WaterBasin() {
    constexpr Vec3 Size{12, 1.3f, 10};
    constexpr float Wall = 0.3f;
    Model basin = Box({Size.x, 0.2f, Size.z}, Concrete);
    for (const float side : {-1.0f, 1.0f}) {
        basin += Box({Size.x, Size.y, Wall}, Concrete).At(0, 0, side * (Size.z - Wall) / 2);
        basin += Box({Wall, Size.y, Size.z}, Concrete).At(side * (Size.x - Wall) / 2, 0, 0);
    }
    basin +=
        Box({Size.x - 2 * Wall, Size.y - 0.45f, Size.z - 2 * Wall}, OpenWater, 0).At(0, 0.2f, 0);
    return basin;
}

/// A car of the plant's staff, for scale.
Model Car() {
    Model car = Box({4.3f, 0.8f, 1.8f}, BluePaint).At(0, 0.35f, 0);
    car += Box({2.3f, 0.6f, 1.6f}, WindowPane).At(-0.2f, 1.15f, 0);
    for (const float x : {-1.4f, 1.4f}) {
        for (const float z : {-0.8f, 0.8f})
            car += Cylinder(0.34f, 0.25f, Rubber).AlongZ().At(x, 0.34f, z - 0.125f);
    }
    return car;
}

/// Rings of heliostats round the tower, each mirror turned to throw the sun onto the receiver.
Model Field() {
    const Vec3 toSun{0.2f, 0.75f, -0.62f};
    const HeliostatShape shape;
    Model near, far;
    bool anchored = false;
    for (float ring = FirstRing; ring <= LastRing; ring += RingStep) {
        const int count = static_cast<int>(2 * Pi * ring / (shape.width + 4));
        const float offset = std::fmod(ring, 2 * RingStep) < RingStep ? 0.0f : 0.5f;
        for (int i = 0; i < count; ++i) {
            const float yaw = 360 * (static_cast<float>(i) + offset) / static_cast<float>(count);
            if (ring < ClearReach && std::abs(yaw - 180) < ClearYaw) continue;
            const Vec3 at{ring * std::sin(Radians(yaw)), shape.post, ring * std::cos(Radians(yaw))};
            const Vec3 facing = MirrorFacing(at, ReceiverMiddle, toSun);
            Model heliostat = Heliostat(shape, facing).At(at.x, 0, at.z);
            // The flag stands on the face of the nearest mirror left of the power block.
            if (!anchored && yaw > 180) {
                heliostat.Anchor("heliostat", at + facing * 0.6f);
                anchored = true;
            }
            (ring <= TableField ? near : far) += std::move(heliostat);
        }
    }
    return near + far.As(Surroundings);
}

Model Ground() {
    constexpr float Size = 1400, Flat = 450;
    const auto height = [](Vec2 p) {
        const float rise = std::clamp((std::hypot(p.x, p.y) - Flat) / 200, 0.0f, 1.0f);
        return rise * (6 + 5 * std::sin(p.x / 70) * std::cos(p.y / 90)) - 0.05f;
    };
    Model ground = Terrain({Size, Size}, 48, height, -3, Sand.Shade(0.95f)).As(Surroundings);
    // The gravel yard of the power block, where visitors walk.
    ground += Box({60, 0.1f, 60}, Gravel).At(0, -0.08f, -52).As(Walkable | Surroundings);
    return ground;
}

}  // namespace

// A solar power tower with molten-salt storage: a field of heliostats throws the sunlight onto
// the receiver at the top of the tower; the salt it heats is stored and raises steam for the
// turbine.
ORVANTA_MODEL(solar_tower) {
    Model plant = Tower() + TowerLines() + Field();
    Model cold = Tank(ColdSalt).At(-TankX, 0, TankZ);
    cold.Anchor("cold_tank", {-TankX, TankHeight - 2.4f, TankZ - TankRadius - 0.1f});
    Model hot = Tank(HotSalt).At(TankX, 0, TankZ);
    hot.Anchor("hot_tank", {TankX, TankHeight - 2.4f, TankZ - TankRadius - 0.1f});
    plant += cold + hot + SteamGenerator() + PowerBlockLines() + TurbineHall();
    plant += Car().TurnY(80).At(-8, 0, -30);
    plant += WaterBasin().At(-27, 0, -90);
    plant += Ground();
    plant.Anchor("yard", {6, 0, -52});
    return plant;
}

}  // namespace Modeller
