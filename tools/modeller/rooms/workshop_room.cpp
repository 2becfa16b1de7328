#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "modeller/kit/arrays.h"
#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/wall_block.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"
#include "modeller/rooms/workshop_layout.h"
#include "modeller/rooms/workshop_posters.h"

namespace Modeller {

namespace {

using namespace Workshop;

constexpr float WallThickness = 0.3f, Ceiling = 4.4f, FloorThickness = 0.1f;
constexpr float DadoTop = 1.2f;
/// Solids that meet sink this far into each other, so that no two faces share a plane.
constexpr float Embed = 0.01f;

constexpr Material Epoxy = Matte(0xc9ced2);
constexpr Material WallWhite = Matte(0xf5f5f1);
constexpr Material Dado = Paint(0x8fa7b8);
constexpr Material Skirting = Paint(0x3b434b);
constexpr Material BenchTop = Wood;
constexpr Material Frame = Paint(0x4c5a66);
constexpr Material CabinetRed = Paint(0xc0392b);
constexpr Material Pegboard = Matte(0xd8c8a8);

/// A wall along x, centred, its inner face on z = 0 with the room on the -z side, with a row of
/// tall windows that light the benches.
Model Wall(float length, int windows) {
    constexpr float Sill = 1.5f, Head = 3.6f, Width = 1.8f;
    const float body = length + 2 * WallThickness, middle = WallThickness / 2;
    Model wall = WallBlock({body, Sill + FloorThickness, WallThickness},
                           {0, -FloorThickness, middle}, WallWhite);
    wall += WallBlock({body, Ceiling - Head + Embed, WallThickness}, {0, Head, middle}, WallWhite);
    const float step = length / static_cast<float>(windows);
    float pierStart = -body / 2;
    for (int i = 0; i < windows; ++i) {
        const float center = -length / 2 + (static_cast<float>(i) + 0.5f) * step;
        wall += WallBlock({center - Width / 2 - pierStart, Head - Sill, WallThickness},
                          {(pierStart + center - Width / 2) / 2, Sill, middle}, WallWhite);
        pierStart = center + Width / 2;
        wall += Box({Width + 2 * Embed, Head - Sill + 2 * Embed, 0.02f}, Glass)
                    .At(center, Sill - Embed, middle);
        wall +=
            Box({0.06f, Head - Sill + 2 * Embed, 0.08f}, Frame).At(center, Sill - Embed, middle);
        wall += Box({Width + 0.1f, 0.06f, 0.12f}, Frame).At(center, Sill - 0.06f, -0.05f);
    }
    wall += WallBlock({body / 2 - pierStart, Head - Sill, WallThickness},
                      {(pierStart + body / 2) / 2, Sill, middle}, WallWhite);
    // A painted band to hip height, which takes the knocks of a workshop, and a dark skirting.
    wall += Box({length, DadoTop, 0.01f}, Dado).At(0, 0, -0.005f);
    wall += Box({length, 0.12f + Embed, 0.02f}, Skirting).At(0, -Embed, -0.01f);
    return wall;
}

/// The entrance wall's double door, shut, on the wall's face.
Model Door() {
    constexpr float Height = 2.4f, Leaf = 0.8f;
    Model door;
    for (const float side : {-1.0f, 1.0f}) {
        door += Box({Leaf, Height + Embed, 0.05f}, BluePaint).At(side * Leaf / 2, -Embed, -0.025f);
        door += Box({0.03f, 0.35f, 0.03f}, Steel).At(side * 0.08f, 0.95f, -0.065f);
    }
    door += Box({2 * Leaf + 0.2f, 0.1f, 0.06f}, Frame).At(0, Height, -0.03f);
    return door;
}

Model Walls() {
    Model walls = Wall(2 * HalfWidth, 4).At(0, 0, HalfDepth);
    walls += (Wall(2 * HalfWidth, 4) + Door()).TurnY(180).At(0, 0, -HalfDepth);
    walls += Wall(2 * HalfDepth, 3).TurnY(90).At(HalfWidth, 0, 0);
    walls += Wall(2 * HalfDepth, 3).TurnY(-90).At(-HalfWidth, 0, 0);
    return walls;
}

/// Rows of bright panels in a white ceiling.
Model CeilingWithLamps() {
    // Over the walls' tops, so that no sun finds a seam where the two meet.
    Model ceiling =
        Box({2 * (HalfWidth + WallThickness), 0.2f, 2 * (HalfDepth + WallThickness)}, WallWhite)
            .At(0, Ceiling, 0);
    for (const float x : {-5.0f, 0.0f, 5.0f}) {
        for (int k = -2; k <= 2; ++k) {
            const float z = 2.6f * static_cast<float>(k);
            ceiling += Box({1.6f, 0.06f, 0.5f}, Frame).At(x, Ceiling - 0.06f + Embed, z);
            ceiling += Box({1.5f, 0.02f, 0.42f}, Lamplight).At(x, Ceiling - 0.075f, z);
        }
    }
    return ceiling;
}

/// Two-metre panels of epoxy, a shade apart, with the joints that the bevel draws between them:
/// one in the middle of the room, so that the walk from the door runs along no joint. Under them
/// an unseen flat slab is the floor that visitors stand and land on, since a joint's bevelled
/// groove is too steep to land in.
Model Floor() {
    constexpr float Panel = 2;
    const std::vector<float> across{-HalfWidth, -7, -5, -3, -1, 1, 3, 5, 7, HalfWidth};
    Model floor;
    for (std::size_t i = 0; i + 1 < across.size(); ++i) {
        const int deep = static_cast<int>(2 * HalfDepth / Panel);
        for (int j = 0; j < deep; ++j) {
            const Material shade = (static_cast<int>(i) + j) % 2 ? Epoxy : Epoxy.Shade(1.03f);
            const float width = across[i + 1] - across[i];
            floor += Box({width, FloorThickness, Panel}, shade, 0.004f)
                         .At((across[i] + across[i + 1]) / 2, -FloorThickness,
                             -HalfDepth + Panel * (static_cast<float>(j) + 0.5f));
        }
    }
    const Model slab = Box({2 * HalfWidth, FloorThickness, 2 * HalfDepth}, Epoxy, 0)
                           .At(0, -FloorThickness, 0)
                           .As(Walkable | Unseen);
    return floor.As(NoCollision) + slab;
}

/// The tools that hang on a bench's pegboard, from its left end: a set of ring spanners, the
/// screwdrivers, a hammer, a saw and a spirit level. Their backs on z = -0.02, where the board's
/// face is.
Model PegboardTools() {
    constexpr float Face = -0.02f, Thick = 0.008f, Hang = 2.05f;
    Model tools;
    for (int k = 0; k < 6; ++k) {
        const float size = 1.0f + 0.15f * static_cast<float>(k);
        const float length = 0.14f * size, ring = 0.016f * size, x = 0.11f * static_cast<float>(k);
        tools += Box({0.012f * size, length, Thick}, Steel).At(x, Hang - length, Face - Thick / 2);
        for (const float y : {Hang, Hang - length}) {
            tools += Tube(ring, ring * 0.55f, Thick, Steel, -1, 16).TurnX(-90).At(x, y, Face);
        }
    }
    for (int k = 0; k < 4; ++k) {
        const float x = 0.72f + 0.07f * static_cast<float>(k);
        const Material grip = k % 2 ? SafetyYellow : RedPaint;
        tools += Cylinder(0.013f, 0.09f, grip, -1, 12).At(x, Hang - 0.09f, Face - 0.016f);
        tools += Cylinder(0.003f, 0.09f + 0.02f * static_cast<float>(k), Steel, -1, 8)
                     .At(x, Hang - 0.18f - 0.02f * static_cast<float>(k), Face - 0.016f);
    }
    tools += Box({0.025f, 0.3f, 0.02f}, Wood).At(1.08f, Hang - 0.3f, Face - 0.012f);
    tools += Box({0.13f, 0.045f, 0.03f}, DarkSteel).At(1.08f, Hang - 0.03f, Face - 0.016f);
    // The saw's tapering blade and its handle.
    tools += Extrude({{0, 0}, {0.4f, 0.02f}, {0.4f, 0.07f}, {0, 0.11f}}, 0.004f, Steel)
                 .At(1.22f, Hang - 0.2f, Face - 0.004f);
    tools += Box({0.1f, 0.11f, 0.025f}, RedPaint).At(1.67f, Hang - 0.205f, Face - 0.0125f);
    tools += Box({0.5f, 0.045f, 0.03f}, SafetyYellow).At(1.42f, 1.42f, Face - 0.015f);
    tools += Box({0.05f, 0.02f, 0.01f}, GreenPaint).At(1.42f, 1.432f, Face - 0.033f);
    return tools;
}

/// An open bin of small parts, 0.16 by 0.24 m, its low side toward -z so that they show.
Model PartsBin(Material colour) {
    constexpr float Width = 0.16f, Length = 0.24f, Height = 0.1f, Wall = 0.008f;
    Model bin = Box({Width, Wall, Length}, colour);
    bin += Box({Width, Height, Wall}, colour).At(0, 0, Length / 2 - Wall / 2);
    bin += Box({Width, Height * 0.45f, Wall}, colour).At(0, 0, -Length / 2 + Wall / 2);
    for (const float side : {-1.0f, 1.0f})
        bin += Box({Wall, Height, Length}, colour).At(side * (Width / 2 - Wall / 2), 0, 0);
    bin += Box({Width - 2 * Wall, 0.025f, Length - 2 * Wall}, DarkSteel, 0.004f)
               .At(0, Wall - Embed / 2, 0);
    return bin;
}

/// A bench vice on its base, its jaws toward -z and open a little, with the screw and its handle.
Model Vice() {
    Model vice = Box({0.14f, 0.02f, 0.16f}, BluePaint).At(0, 0, 0);
    vice += Box({0.12f, 0.08f, 0.05f}, BluePaint).At(0, 0.02f - Embed, 0.03f);
    vice += Box({0.12f, 0.07f, 0.05f}, BluePaint).At(0, 0.03f, -0.05f);
    vice += Box({0.05f, 0.025f, 0.09f}, BluePaint.Shade(0.85f)).At(0, 0.025f, -0.01f);
    for (const float z : {0.003f, -0.024f})
        vice += Box({0.12f, 0.03f, 0.008f}, DarkSteel).At(0, 0.07f, z);
    vice += Cylinder(0.008f, 0.09f, Steel, -1, 12).TurnX(-90).At(0, 0.055f, -0.075f);
    vice += Cylinder(0.005f, 0.14f, Steel, -1, 12).TurnZ(90).At(0.07f, 0.055f, -0.16f);
    return vice;
}

/// A workbench against a wall: a wooden top on a steel frame, drawers and a vice, with a
/// pegboard of tools above it. Its back on z = 0, the room on the -z side.
Model Workbench(float length) {
    constexpr float Top = 0.9f, Depth = 0.7f;
    Model bench = Box({length, 0.05f, Depth}, BenchTop).At(0, Top - 0.05f, -Depth / 2);
    for (const float side : {-1.0f, 1.0f}) {
        for (const float z : {-Depth + 0.06f, -0.06f}) {
            bench += Box({0.05f, Top - 0.05f + Embed, 0.05f}, Frame)
                         .At(side * (length / 2 - 0.06f), 0, z);
        }
    }
    bench += Box({length - 0.1f, 0.04f, Depth - 0.1f}, Frame).At(0, 0.15f, -Depth / 2);
    // A drawer unit under one end.
    bench += Box({0.5f, 0.6f, Depth - 0.08f}, CabinetRed).At(length / 2 - 0.4f, 0.2f, -Depth / 2);
    for (int k = 0; k < 3; ++k) {
        bench += Box({0.2f, 0.02f, 0.02f}, Steel)
                     .At(length / 2 - 0.4f, 0.33f + 0.19f * static_cast<float>(k), -Depth + 0.03f);
    }
    bench += Vice().At(-length / 2 + 0.3f, Top, -Depth + 0.16f);
    bench += Box({length - 0.2f, 0.9f, 0.02f}, Pegboard).At(0, 1.3f, -0.01f);
    bench += PegboardTools().At(-length / 2 + 0.2f, 0, 0);
    // Parts bins on the top.
    for (int k = 0; k < 4; ++k) {
        const Material colour = k % 2 ? BluePaint : SafetyYellow;
        bench += PartsBin(colour).At(-0.3f + 0.18f * static_cast<float>(k), Top, -0.18f);
    }
    return bench;
}

/// A tall tool cabinet with two doors, against a wall.
Model Cabinet() {
    Model cabinet = Box({1.0f, 2.0f, 0.5f}, GreyPaint).At(0, 0, -0.25f);
    cabinet += Box({0.01f, 1.9f, 0.01f}, DarkSteel).At(0, 0.05f, -0.505f);
    for (const float side : {-1.0f, 1.0f})
        cabinet += Box({0.03f, 0.2f, 0.03f}, Steel).At(side * 0.06f, 1.0f, -0.52f);
    return cabinet;
}

/// Shelves of crates and boxes against a wall.
Model Shelves() {
    constexpr float Length = 2.0f, Depth = 0.5f;
    Model shelves;
    for (const float x : {-Length / 2 + 0.03f, Length / 2 - 0.03f}) {
        for (const float z : {-Depth + 0.03f, -0.03f})
            shelves += Box({0.04f, 2.2f, 0.04f}, Frame).At(x, 0, z);
    }
    for (int level = 0; level < 4; ++level) {
        const float y = 0.15f + 0.6f * static_cast<float>(level);
        shelves += Box({Length, 0.03f, Depth}, Frame.Shade(1.3f)).At(0, y, -Depth / 2);
        if (level == 3) continue;
        for (int k = 0; k < 4; ++k) {
            const Material crate = (k + level) % 3 == 0   ? Wood
                                   : (k + level) % 3 == 1 ? BluePaint
                                                          : GreenPaint;
            const float height = 0.22f + 0.06f * static_cast<float>((k + level) % 3);
            shelves += Box({0.38f, height, 0.38f}, crate)
                           .At(-0.72f + 0.48f * static_cast<float>(k), y + 0.03f, -Depth / 2);
        }
    }
    return shelves;
}

Model Furniture() {
    // Each piece stands on a wall's pier, clear of the windows; the middle of the back wall
    // keeps its poster.
    constexpr float SidePier = 2.33f, BackPier = 4.0f, Corner = 7.45f, SideCorner = 6.3f;
    Model furniture = Workbench(2.0f).At(-BackPier, 0, HalfDepth);
    furniture += Workbench(2.0f).At(BackPier, 0, HalfDepth);
    furniture += Cabinet().At(-Corner, 0, HalfDepth);
    furniture += Cabinet().At(Corner, 0, HalfDepth);
    // Down the side walls, clear of the side bays.
    furniture += Workbench(2.6f).TurnY(-90).At(-HalfWidth, 0, -SidePier);
    furniture += Shelves().TurnY(90).At(HalfWidth, 0, -SidePier);
    furniture += Cabinet().TurnY(-90).At(-HalfWidth, 0, -SideCorner);
    furniture += Cabinet().TurnY(90).At(HalfWidth, 0, -SideCorner);
    return furniture;
}

/// A poster of each machine on a wall that faces its bay, and two by the door, hung above the dado.
Model Posters() {
    constexpr float Bottom = 1.6f;
    // Between the side walls' windows nearest the bays; the Francis turbine's over a back bench,
    // since its bay's sign hides the middle of the back wall.
    constexpr float SidePier = 2.33f, BackPier = 4.0f, OverBench = 2.25f;
    Model posters = WindTurbinePoster().At(SidePier, Bottom, 0).TurnY(-90).At(-HalfWidth, 0, 0);
    posters += FrancisPoster().At(-BackPier, OverBench, HalfDepth);
    posters += ReactorPoster().At(-SidePier, Bottom, 0).TurnY(90).At(HalfWidth, 0, 0);
    // Either side of the door, which visitors see as they turn from the bays to the test stand.
    constexpr float DoorPier = 4.0f;
    posters += GeneratorPoster().At(-DoorPier, Bottom, 0).TurnY(180).At(0, 0, -HalfDepth);
    posters += ColourKeyPoster().At(DoorPier, Bottom, 0).TurnY(180).At(0, 0, -HalfDepth);
    return posters;
}

/// A wall clock, its face toward -z and its back on z = 0, at ten past ten.
Model Clock() {
    constexpr float Radius = 0.2f, Face = 0.035f;
    Model clock = Tube(Radius, Radius - 0.03f, 0.05f, DarkPaint);
    clock += Cylinder(Radius - 0.025f, Face, WhitePaint);
    clock += Radial(Box({0.03f, 0.004f, 0.008f}, DarkPaint).At(Radius - 0.05f, Face, 0), 12);
    clock += Box({0.012f, 0.004f, 0.09f}, DarkPaint).At(0, Face, 0.045f).TurnY(-60);
    clock += Box({0.008f, 0.004f, 0.14f}, DarkPaint).At(0, Face, 0.07f).TurnY(60);
    clock += Cylinder(0.012f, 0.008f, RedPaint, -1, 16).At(0, Face, 0);
    return clock.TurnX(-90);
}

/// The round stand where a finished machine runs; the program stands its hood over it.
Model TestStandModel() {
    Model stand = Cylinder(StandRadius, StandHeight + Embed, DarkPaint).At(0, -Embed, 0);
    stand += Tube(StandRadius + 0.04f, StandRadius - 0.05f, 0.02f, SafetyYellow)
                 .At(0, StandHeight - 0.01f, 0);
    return stand.At(TestStand.x, 0, TestStand.y);
}

/// An unseen solid over a main table's place, so that the robot walks round the table and the
/// visitor does not teleport onto it.
Model TableFootprint(const BayPlace& bay) {
    return Box({1.0f, 0.6f, 0.7f}, Skirting)
        .TurnY(bay.yaw)
        .At(bay.center.x, 0, bay.center.y)
        .As(Unseen);
}

}  // namespace

// A bright workshop where a visitor puts three machines together from their parts, each at a bay
// of its own, and sees the finished one run on the test stand.
ORVANTA_MODEL(workshop_room) {
    Model room =
        Floor() + Walls() + CeilingWithLamps() + Furniture() + Posters() + TestStandModel();
    // Over the middle of the back wall, where it shows above the Francis turbine's sign.
    room += Clock().At(0, 3.0f, HalfDepth);
    for (const BayPlace& bay : Bays) {
        room.Anchor("bay_" + std::string{bay.id}, {bay.center.x, 0, bay.center.y}, bay.yaw);
        room += TableFootprint(bay);
    }
    room.Anchor("test_stand", {TestStand.x, StandHeight, TestStand.y}, 0);
    room.Anchor("start", {Start.x, 0, Start.y}, 0);
    return room;
}

}  // namespace Modeller
