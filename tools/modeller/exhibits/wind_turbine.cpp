#include <cmath>

#include "modeller/kit/arrays.h"
#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/regions.h"
#include "modeller/kit/terrain.h"
#include "modeller/machines/drive_train.h"
#include "modeller/machines/rotor.h"
#include "modeller/machines/yaw_drive.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// A geared three-bladed turbine of about three megawatts, its hub 100 m up, facing -z.
constexpr float HubHeight = 100;
constexpr float TowerTop = 97.0f;
constexpr float TowerBase = 2.2f, TowerHead = 1.45f;
constexpr float FoundationTop = 0.3f;
constexpr float HubZ = -5.0f;  ///< The rotor stands this far ahead of the tower's axis.

// The nacelle's cover, from the front wall that the shaft passes to the back wall.
constexpr float CoverFront = -3.2f, CoverBack = 7.6f, CoverHalfWidth = 2.9f;
constexpr float CoverBottom = 96.9f, CoverTop = 102.4f, CoverWall = 0.08f;
constexpr float BedplateTop = 98.2f;
// The deck stands high enough that the shafts turn at a visitor's eye height beside it.
constexpr float WalkwayTop = 98.4f, WalkwayInner = -1.8f;
constexpr float PlatformFront = CoverBack - 1.7f;  ///< The deck across the back, behind the train.

constexpr Material TowerPaint = Paint(0xeef0ee);

/// A thin round bar standing on the origin, with few sides: masts, posts, hubs of instruments.
Model Rod(float radius, float height, Material material) {
    constexpr int Sides = 12;
    return Lathe({{0, 0}, {radius, 0}, {radius, height}, {0, height}}, material, Sides);
}

Model Tower() {
    Model tower = Lathe({{0, 0},
                         {TowerBase, 0},
                         {TowerBase, 0.2f},
                         {TowerBase * 0.97f, 20},
                         {TowerHead, TowerTop - 0.1f},
                         {TowerHead - 0.1f, TowerTop},
                         {0, TowerTop}},
                        TowerPaint)
                      .At(0, FoundationTop, 0);
    // Bolted flanges where the tower's sections meet.
    for (const float at : {24.0f, 48.0f, 72.0f}) {
        const float t = (at - 20) / (TowerTop - 20);
        const float radius = TowerBase * 0.97f + (TowerHead - TowerBase * 0.97f) * t;
        tower += Tube(radius + 0.04f, radius - 0.2f, 0.12f, TowerPaint.Shade(0.92f)).At(0, at, 0);
    }
    tower += Cylinder(4.5f, FoundationTop, Concrete).At(0, 0.0f, 0);
    // The door faces the visitor, up three steps; its frame and handle make its size plain.
    const float doorSill = FoundationTop + 0.5f;
    tower += Box({1.2f, 2.35f, 0.5f}, GreyPaint).At(0, doorSill - 0.1f, -TowerBase + 0.1f);
    tower += Box({0.9f, 2.1f, 0.12f}, DarkPaint).At(0, doorSill, -TowerBase - 0.12f);
    tower += Box({0.12f, 0.04f, 0.08f}, Steel).At(0.3f, doorSill + 1.0f, -TowerBase - 0.2f);
    for (int step = 0; step < 3; ++step) {
        const float rise = 0.17f * static_cast<float>(step + 1);
        tower += Box({1.4f, rise, 0.3f}, DarkConcrete)
                     .At(0, 0.0f, -TowerBase - 1.05f + 0.3f * static_cast<float>(step));
    }
    return tower;
}

/// The cover as thin panels, so that the cut shows it hollow and the train within.
Model NacelleCover() {
    const float width = CoverHalfWidth * 2, length = CoverBack - CoverFront;
    const float height = CoverTop - CoverBottom, middle = (CoverFront + CoverBack) / 2;
    Model cover = Box({width, CoverWall, length}, TowerPaint).At(0, CoverBottom, middle);
    cover += Box({width, CoverWall, length}, TowerPaint).At(0, CoverTop - CoverWall, middle);
    for (const float side : {-1.0f, 1.0f}) {
        cover += Box({CoverWall, height, length}, TowerPaint)
                     .At(side * (CoverHalfWidth - CoverWall / 2), CoverBottom, middle);
    }
    cover +=
        Box({width, height, CoverWall}, TowerPaint).At(0, CoverBottom, CoverFront + CoverWall / 2);
    cover +=
        Box({width, height, CoverWall}, TowerPaint).At(0, CoverBottom, CoverBack - CoverWall / 2);
    // Cut open on the right and above the floor, which is the side the visitor looks from.
    Region open = HalfSpace({0.3f, 0, 0}, {1, 0, 0});
    const Region above = HalfSpace({0, CoverBottom + 0.25f, 0}, {0, 1, 0});
    open.insert(open.end(), above.begin(), above.end());
    return cover.Cut(open);
}

Model NacelleInside() {
    const DriveTrainShape train;
    const float flange = HubZ + 1.8f;
    Model inside = GearedDriveTrain(train).At(0, HubHeight, flange);
    // The cast bedplate carries the train and turns on the yaw bearing.
    const float bedplateDepth = BedplateTop - TowerTop - 0.35f;
    inside += Box({2.2f, bedplateDepth, 5.2f}, GreyPaint).At(0, TowerTop + 0.35f, -0.3f);
    inside += Box({2.6f, 0.3f, PlatformFront - 2.0f}, GreyPaint)
                  .At(0, BedplateTop - 0.3f, (PlatformFront + 2.0f) / 2);
    inside += YawDrive({}).At(0, TowerTop, 0);
    // The walkway beside the train and the platform behind it, raised on the cover's floor.
    const float deckBase = CoverBottom + CoverWall, deckHeight = WalkwayTop - deckBase;
    const float walkwayWidth = CoverHalfWidth - CoverWall + WalkwayInner;
    Model floor = Box({walkwayWidth, deckHeight, PlatformFront - CoverFront - CoverWall}, Steel)
                      .At(WalkwayInner - walkwayWidth / 2, deckBase,
                          (CoverFront + CoverWall + PlatformFront) / 2);
    const float platformDepth = CoverBack - CoverWall - PlatformFront;
    floor += Box({(CoverHalfWidth - CoverWall) * 2, deckHeight, platformDepth}, Steel)
                 .At(0, deckBase, PlatformFront + platformDepth / 2);
    inside += floor.As(Walkable);
    // A railing along the walkway's edge keeps the visitor clear of the turning shafts.
    const float railing = WalkwayInner - 0.05f;
    for (float z = CoverFront + 0.6f; z < CoverBack - 1.4f; z += 1.6f)
        inside += Rod(0.025f, 1.05f, SafetyYellow).At(railing, WalkwayTop, z);
    inside += Box({0.05f, 0.05f, CoverBack - CoverFront - 2.0f}, SafetyYellow)
                  .At(railing, WalkwayTop + 1.0f, (CoverFront + CoverBack) / 2 - 0.4f);
    // Converter and control cabinets at the back.
    inside += Box({1.6f, 2.0f, 0.6f}, GreyPaint).At(1.3f, WalkwayTop, CoverBack - 0.45f);
    inside += Box({1.2f, 2.0f, 0.6f}, DarkPaint).At(-1.5f, WalkwayTop, CoverBack - 0.45f);
    // The visitor stands on the back platform at the walkway's end and looks along the train past
    // the generator to the hub.
    inside.Anchor("nacelle_floor", {WalkwayInner - 0.55f, WalkwayTop, CoverBack - 1.15f}, 180);
    return inside;
}

/// On the roof at the back: the cooler, and the anemometer and vane that the controller steers by.
Model RoofInstruments() {
    Model roof = Box({2.0f, 1.3f, 0.25f}, GreyPaint).At(-1.2f, CoverTop, CoverBack - 1.0f);
    roof += Row(Box({0.03f, 1.1f, 0.3f}, Steel), 20, {0.09f, 0, 0})
                .At(-2.05f, CoverTop + 0.1f, CoverBack - 1.0f)
                .As(Detail);
    const Vec3 mast{-0.3f, CoverTop, CoverBack - 0.6f};
    roof += Box({1.6f, 0.08f, 0.08f}, Steel).At(mast + Vec3{0.4f, 1.5f, 0});
    for (const float side : {-0.3f, 1.1f}) {
        roof += Rod(0.04f, 1.55f, Steel).At(mast + Vec3{side, 0, 0});
    }
    // Cup anemometer: three arms each ending in a cup that opens sideways.
    const Vec3 cups = mast + Vec3{-0.3f, 1.58f, 0};
    roof += Rod(0.05f, 0.25f, DarkSteel).At(cups);
    Model arm = Rod(0.012f, 0.35f, Steel).TurnZ(-90).At(0, 0.12f, 0);
    arm += Lathe({{0, 0}, {0.07f, 0.02f}, {0.08f, 0.1f}, {0, 0.1f}}, DarkSteel, 12)
               .AlongZ()
               .At(0.38f, 0.12f, -0.05f);
    roof += Radial(arm, 3).At(cups);
    // Wind vane: a fin on an arm that points downwind.
    const Vec3 vane = mast + Vec3{1.1f, 1.58f, 0};
    roof += Rod(0.04f, 0.2f, DarkSteel).At(vane);
    roof += Box({0.02f, 0.02f, 0.6f}, Steel).At(vane + Vec3{0, 0.1f, 0.3f});
    roof += Box({0.015f, 0.25f, 0.3f}, DarkSteel).At(vane + Vec3{0, 0.0f, 0.55f});
    // The obstacle light.
    roof += Rod(0.09f, 0.15f, RedPaint.Glowing()).At(mast + Vec3{1.1f, 0, 0.4f});
    return roof;
}

Model Rotor() {
    Model rotor = HorizontalAxisRotor({}).At(0, HubHeight, HubZ);
    return rotor.Moving("rotor", {0, HubHeight, HubZ});
}

/// A pad-mounted transformer beside the tower, with its doors and cooling fins.
Model Transformer() {
    constexpr Vec3 Size{2.6f, 2.3f, 2.0f};
    Model box = Box({Size.x + 0.6f, 0.25f, Size.z + 0.6f}, Concrete);
    box += Box(Size, GreenPaint).At(0, 0.25f, 0);
    box += Box({Size.x + 0.2f, 0.1f, Size.z + 0.2f}, GreenPaint).At(0, Size.y + 0.25f, 0);
    for (const float side : {-0.6f, 0.6f})
        box +=
            Box({1.0f, 2.0f, 0.04f}, GreenPaint.Shade(0.85f)).At(side, 0.35f, -Size.z / 2 - 0.02f);
    box += Row(Box({0.04f, 1.6f, 1.6f}, GreenPaint.Shade(0.9f)), 8, {0.12f, 0, 0})
               .TurnY(90)
               .At(Size.x / 2 + 0.02f, 0.5f, 0.42f)
               .As(Detail);
    box += Box({0.5f, 0.35f, 0.02f}, SafetyYellow).At(-0.6f, 1.6f, -Size.z / 2 - 0.05f);
    return box;
}

Model Ground() {
    // Flat out past the meadow where visitors stand, then rolling.
    constexpr float Flat = 90, Size = 1600, Track = 80;
    const Material TrackGravel = Gravel.Shade(0.8f);
    const auto height = [](Vec2 p) {
        const float distance = std::hypot(p.x, p.y);
        const float rise = std::clamp((distance - Flat) / 150, 0.0f, 1.0f);
        return rise * (2.5f * std::sin(p.x / 90) * std::cos(p.y / 130) + 2.5f) - 0.02f;
    };
    // Visitors walk only the middle, which takes in the meadow and the track. Both parts are cut
    // from one ground, so that they meet exactly.
    constexpr float Walked = 180;
    const Region walked =
        BoxRegion({{-Walked / 2, -10, -Walked / 2}, {Walked / 2, 10, Walked / 2}});
    const Model whole = Terrain({Size, Size}, 64, height, -3, Grass);
    Model ground = whole.Within(walked).As(Surroundings | Walkable);
    ground += whole.Cut(walked, Grass).As(Surroundings);
    // The gravel pad and the track that service vans come up.
    ground += Box({16, 0.05f, 16}, TrackGravel).At(0, -0.02f, 0).As(Walkable);
    ground += Box({4, 0.05f, Track}, TrackGravel)
                  .At(0, -0.04f, -Track / 2 - 8)
                  .As(Surroundings | Walkable);
    return ground;
}

}  // namespace

// A geared three-bladed wind turbine on a meadow, its nacelle cut open to show the drive train.
ORVANTA_MODEL(wind_turbine) {
    Model turbine = Tower() + NacelleCover() + NacelleInside() + RoofInstruments() + Rotor();
    turbine += Transformer().TurnY(90).At(-6.5f, 0, 1.5f);
    turbine += Ground();
    // The rotor turns, so the flags for blade and hub stand still just in front of it.
    turbine.Anchor("hub_anchor", {0, HubHeight + 3.2f, HubZ - 3.0f});
    turbine.Anchor("blade_anchor", {-14, HubHeight + 26, HubZ - 1.5f});
    return turbine;
}

}  // namespace Modeller
