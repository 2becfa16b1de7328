#include <algorithm>
#include <cmath>
#include <string>

#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/wall_block.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// The floor spans x -5..5 and z -4..4; the visitor comes in by the entrance wall at -z and faces
// the bench along the back wall.
constexpr float HalfWidth = 5, HalfDepth = 4;
constexpr float WallThickness = 0.25f, Ceiling = 3.2f, FloorThickness = 0.1f;
constexpr float DadoTop = 1.0f;
/// Solids that meet sink this far into each other, so that no two faces share a plane.
constexpr float Embed = 0.01f;

constexpr float BenchTop = 0.9f, BenchDepth = 0.7f, BenchHalfLength = 3.6f;
constexpr float PlinthRadius = 0.28f, PlinthHeight = 0.8f;
constexpr float PlinthX = 1.5f, PlinthZ = 0.6f;

constexpr Material Vinyl = Matte(0xb9c0c6);
constexpr Material WallWhite = Matte(0xf3f4f2);
constexpr Material Dado = Paint(0x6f8797);
constexpr Material Skirting = Paint(0x333b43);
constexpr Material Frame = Paint(0x46525d);
constexpr Material Laminate = Matte(0xe2ddd2);
constexpr Material BoardGrey = Matte(0x5a6670);

/// A wall along x, centred, its inner face on z = 0 with the room on the -z side, with a painted
/// band to hip height and a dark skirting.
Model Wall(float length) {
    const float body = length + 2 * WallThickness;
    Model wall = WallBlock({body, Ceiling + FloorThickness + Embed, WallThickness},
                           {0, -FloorThickness, WallThickness / 2}, WallWhite);
    wall += Box({length, DadoTop, 0.01f}, Dado).At(0, 0, -0.005f);
    wall += Box({length, 0.1f + Embed, 0.02f}, Skirting).At(0, -Embed, -0.01f);
    return wall;
}

/// The entrance's door, shut, on the wall's face.
Model Door() {
    constexpr float Height = 2.2f, Width = 0.95f;
    Model door = Box({Width, Height + Embed, 0.05f}, BluePaint).At(0, -Embed, -0.025f);
    door += Box({0.03f, 0.3f, 0.03f}, Steel).At(Width / 2 - 0.12f, 0.95f, -0.065f);
    door += Box({Width + 0.16f, 0.08f, 0.06f}, Frame).At(0, Height, -0.03f);
    return door;
}

Model Walls() {
    Model walls = Wall(2 * HalfWidth).At(0, 0, HalfDepth);
    walls += (Wall(2 * HalfWidth) + Door().At(-3.6f, 0, 0)).TurnY(180).At(0, 0, -HalfDepth);
    walls += Wall(2 * HalfDepth).TurnY(90).At(HalfWidth, 0, 0);
    walls += Wall(2 * HalfDepth).TurnY(-90).At(-HalfWidth, 0, 0);
    return walls;
}

/// A white ceiling with two rows of bright panels.
Model CeilingWithLamps() {
    Model ceiling =
        Box({2 * (HalfWidth + WallThickness), 0.2f, 2 * (HalfDepth + WallThickness)}, WallWhite)
            .At(0, Ceiling, 0);
    for (const float x : {-2.5f, 2.5f}) {
        for (const float z : {-2.4f, 0.0f, 2.4f}) {
            ceiling += Box({1.4f, 0.05f, 0.45f}, Frame).At(x, Ceiling - 0.05f + Embed, z);
            ceiling += Box({1.3f, 0.02f, 0.37f}, Lamplight).At(x, Ceiling - 0.065f, z);
        }
    }
    return ceiling;
}

/// Square tiles a shade apart, over an unseen flat slab that visitors stand and land on, since
/// the bevelled joints between tiles are too steep to land in.
Model Floor() {
    constexpr float Tile = 1;
    Model floor;
    for (int i = 0; i < static_cast<int>(2 * HalfWidth / Tile); ++i) {
        for (int j = 0; j < static_cast<int>(2 * HalfDepth / Tile); ++j) {
            const Material shade = (i + j) % 2 ? Vinyl : Vinyl.Shade(1.04f);
            floor += Box({Tile, FloorThickness, Tile}, shade, 0.003f)
                         .At(-HalfWidth + Tile * (static_cast<float>(i) + 0.5f), -FloorThickness,
                             -HalfDepth + Tile * (static_cast<float>(j) + 0.5f));
        }
    }
    const Model slab = Box({2 * HalfWidth, FloorThickness, 2 * HalfDepth}, Vinyl, 0)
                           .At(0, -FloorThickness, 0)
                           .As(Walkable | Unseen);
    return floor.As(NoCollision) + slab;
}

/// The long bench against the back wall, its front toward -z, with a dark board above it on which
/// the program hangs the stations' panels.
Model Bench() {
    const float length = 2 * BenchHalfLength, front = HalfDepth - BenchDepth;
    Model bench = Box({length, 0.04f, BenchDepth}, Laminate).At(0, BenchTop - 0.04f, 0);
    bench += Box({length - 0.1f, BenchTop - 0.04f + Embed, BenchDepth - 0.12f}, GreyPaint)
                 .At(0, 0, 0.05f);
    bench += Box({length - 0.1f, 0.1f, BenchDepth - 0.16f}, Skirting).At(0, 0, 0.06f);
    bench = bench.At(0, 0, front + BenchDepth / 2);
    bench += Box({length, 1.2f, 0.03f}, BoardGrey).At(0, BenchTop + 0.12f, HalfDepth - 0.015f);
    return bench;
}

/// A round plinth with a steel rim, over which a floating thing hangs.
Model Plinth() {
    Model plinth = Cylinder(PlinthRadius, PlinthHeight, WhitePaint);
    plinth += Tube(PlinthRadius + 0.01f, PlinthRadius - 0.04f, 0.03f, Steel)
                  .At(0, PlinthHeight - 0.02f, 0);
    plinth += Cylinder(PlinthRadius + 0.03f, 0.06f, Skirting).At(0, -Embed, 0);
    return plinth;
}

}  // namespace

// A small bright room where developers try the interactions, poses, robot speech and scene loads:
// stations along a bench, two plinths in the middle and panels on the walls.
ORVANTA_MODEL(lab_room) {
    Model room = Floor() + Walls() + CeilingWithLamps() + Bench();
    room += Plinth().At(-PlinthX, 0, PlinthZ) + Plinth().At(PlinthX, 0, PlinthZ);

    // The stations on the bench, each the middle of its top's front half.
    const float stationZ = HalfDepth - BenchDepth * 0.6f;
    const float stations[] = {-2.7f, -0.9f, 0.9f, 2.7f};
    const char* const names[] = {"grab_station", "spawn_station", "poke_station", "hand_station"};
    // Clear of the board behind, whose face is 0.03 m off the wall.
    constexpr float PanelHeight = 1.62f, PanelStandOff = 0.05f;
    for (int i = 0; i < 4; ++i) {
        room.Anchor(names[i], {stations[i], BenchTop, stationZ}, 0);
        room.Anchor(std::string{names[i]} + "_panel",
                    {stations[i], PanelHeight, HalfDepth - PanelStandOff}, 0);
    }
    room.Anchor("float_jitter", {-PlinthX, PlinthHeight, PlinthZ}, 0);
    room.Anchor("float_sphere", {PlinthX, PlinthHeight, PlinthZ}, 0);
    // Panels on the side walls face into the room; the older developer panel hangs by the door.
    room.Anchor("pose_board", {-HalfWidth + 0.02f, 1.5f, 1.0f}, -90);
    room.Anchor("ray_target", {-HalfWidth + 0.02f, 1.5f, -1.6f}, -90);
    room.Anchor("devel_test_panel", {HalfWidth - 0.02f, 1.5f, 1.0f}, 90);
    room.Anchor("room_test_panel", {HalfWidth - 0.02f, 1.5f, -1.2f}, 90);
    room.Anchor("devel_menu_old", {1.6f, 1.45f, -HalfDepth + 0.02f}, 180);
    room.Anchor("start", {0, 0, -2.6f}, 0);
    return room;
}

}  // namespace Modeller
