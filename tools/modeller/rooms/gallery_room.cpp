#include <cmath>
#include <string>
#include <vector>

#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"
#include "modeller/rooms/gallery_layout.h"

namespace Modeller {

namespace {

using namespace Gallery;

// The hall's heights, from the floor's top. The windows run round the hall above the frieze.
constexpr float WallThickness = 0.4f;
constexpr float FriezeBottom = 3.5f, WindowSill = 3.92f, WindowHead = 5.1f;
constexpr float CorniceBottom = 5.3f, Ceiling = 5.6f, Roof = 5.9f, WallTop = 6.0f;
constexpr float FloorThickness = 0.1f;
/// Warm panelling to hip height keeps the lower wall from reading as bare plaster.
constexpr float DadoTop = 1.1f, PanellingDepth = 0.02f;
/// Solids that meet sink this far into each other, so that no two faces share a plane.
constexpr float Embed = 0.01f;

constexpr int LongBays = 5, SideBays = 4;
constexpr float LongWindow = 2.6f, SideWindow = 2.4f;
constexpr float PilasterWidth = 0.5f, PilasterDepth = 0.12f;

constexpr Material Terrazzo = Matte(0xe6dccb);
constexpr Material TerrazzoDark = Matte(0xcfc2ad);
constexpr Material BorderStone = Matte(0x8c6f5a);
constexpr Material WallPlaster = Matte(0xf1e6d2);
constexpr Material Panelling = Matte(0xb98f66);
constexpr Material Skirting = Matte(0x5b5650);
constexpr Material Sandstone = Matte(0xcdbd9c);
constexpr Material Trim = Matte(0xf2eee4);

/// A strip along a wall's inner face: `height` tall from `bottom`, standing `depth` into the room.
Model Strip(float length, float bottom, float height, float depth, Material material) {
    return Box({length, height, depth}, material).At(0, bottom, -depth / 2);
}

/// A pilaster on a wall's face, from the floor to the cornice. Its shaft stops on the faces of its
/// base and capital and does not run on inside them, where the shade it would take there would
/// bleed up its face.
Model Pilaster() {
    constexpr float BaseHeight = 0.28f, CapitalHeight = 0.16f, MouldingDepth = 0.18f;
    const float baseTop = BaseHeight - Embed, capitalBottom = FriezeBottom - CapitalHeight - Embed;
    Model pilaster = Box({PilasterWidth + 0.14f, BaseHeight, MouldingDepth}, Skirting)
                         .At(0, -Embed, -MouldingDepth / 2);
    pilaster += Box({PilasterWidth + 0.12f, CapitalHeight, MouldingDepth}, Sandstone)
                    .At(0, capitalBottom, -MouldingDepth / 2);
    const auto shaft = [](float bottom, float top) {
        return Box({PilasterWidth, top - bottom, PilasterDepth}, Trim)
            .At(0, bottom, -PilasterDepth / 2);
    };
    pilaster += shaft(baseTop, capitalBottom);
    pilaster += shaft(capitalBottom + CapitalHeight, CorniceBottom);
    return pilaster;
}

/// Raised panels between the pilasters, one a bay, from `bottom` to `top` on a surface `base`
/// metres proud of the wall. The narrow gaps round them take the shade that gathers where a face
/// meets a moulding, so that it reads as a shadow joint and not as a stain across the wall.
Model RaisedPanels(float length, int bays, int doorBay, float bottom, float top, float base,
                   Material material) {
    constexpr float Gap = 0.09f, Relief = 0.015f;
    const float bay = length / static_cast<float>(bays);
    Model panels;
    for (int i = 0; i < bays; ++i) {
        if (i == doorBay) continue;
        const float left =
            -length / 2 + static_cast<float>(i) * bay + (i > 0 ? PilasterWidth / 2 : 0) + Gap;
        const float right = -length / 2 + static_cast<float>(i + 1) * bay -
                            (i < bays - 1 ? PilasterWidth / 2 : 0) - Gap;
        panels += Box({right - left, top - bottom - 2 * Gap, Relief + Embed}, material)
                      .At((left + right) / 2, bottom + Gap, -base - (Relief - Embed) / 2);
    }
    return panels;
}

/// The wall's panels: plaster above the rail, and wood in the panelling below it.
Model WallPanels(float length, int bays, int doorBay) {
    return RaisedPanels(length, bays, doorBay, DadoTop + 0.04f, FriezeBottom, 0,
                        WallPlaster.Shade(1.03f)) +
           RaisedPanels(length, bays, doorBay, 0.16f, DadoTop - 0.02f, PanellingDepth,
                        Panelling.Shade(1.08f));
}

/// One wall, along x and centred, its inner face on z = 0 with the room on the -z side. A wall
/// that butts between two others keeps its body and mouldings out of their way.
Model Wall(float length, int bays, float window, bool butts) {
    const float body = butts ? length : length + 2 * WallThickness;
    const float middle = WallThickness / 2;
    // Parted where the panelling's rail hides the seam, so that the shade baked at the wall's
    // foot stays behind the panelling.
    Model wall = Box({body, DadoTop + FloorThickness, WallThickness}, WallPlaster)
                     .At(0, -FloorThickness, middle);
    wall += Box({body, WindowSill - DadoTop, WallThickness}, WallPlaster).At(0, DadoTop, middle);
    wall += Box({body, WallTop - WindowHead, WallThickness}, WallPlaster).At(0, WindowHead, middle);
    const float bay = length / static_cast<float>(bays);
    const float windowHeight = WindowHead - WindowSill;
    float pierStart = -body / 2;
    for (int i = 0; i < bays; ++i) {
        const float center = -length / 2 + (static_cast<float>(i) + 0.5f) * bay;
        const float left = center - window / 2;
        wall += Box({left - pierStart, windowHeight, WallThickness}, WallPlaster)
                    .At((pierStart + left) / 2, WindowSill, middle);
        pierStart = center + window / 2;
        wall += Box({window + 2 * Embed, windowHeight + 2 * Embed, 0.02f}, Glass)
                    .At(center, WindowSill - Embed, middle);
        for (const float side : {-1.0f, 1.0f}) {
            wall += Box({0.05f, windowHeight + 2 * Embed, 0.1f}, DarkSteel)
                        .At(center + side * window / 6, WindowSill - Embed, middle);
        }
    }
    wall += Box({body / 2 - pierStart, windowHeight, WallThickness}, WallPlaster)
                .At((pierStart + body / 2) / 2, WindowSill, middle);

    // Mouldings stop short of the walls they meet, whose own mouldings run into the corner.
    const auto strip = [&](float bottom, float height, float depth, Material material) {
        return Strip(butts ? length - 2 * depth : length, bottom, height, depth, material);
    };
    wall += strip(-Embed, 0.16f + Embed, 0.03f, Skirting);
    wall += strip(0.1f, DadoTop - 0.1f, PanellingDepth, Panelling);
    wall += strip(DadoTop - 0.02f, 0.06f, 0.035f, Panelling.Shade(0.8f));
    wall += strip(FriezeBottom, WindowSill - FriezeBottom, 0.05f, Sandstone);
    wall += strip(WindowHead - 0.03f, 0.08f, 0.04f, Trim);
    wall += strip(CorniceBottom, 0.15f, 0.1f, Trim);
    wall += strip(CorniceBottom + 0.15f, Ceiling - CorniceBottom - 0.15f + Embed, 0.2f, Trim);
    // The frieze's blocks give the band a rhythm of its own, half a metre apart.
    constexpr float BlockStep = 0.55f;
    const int blocks = static_cast<int>(std::floor((length - 1) / BlockStep));
    const float firstBlock = -static_cast<float>(blocks - 1) * BlockStep / 2;
    for (int k = 0; k < blocks; ++k) {
        const float x = firstBlock + static_cast<float>(k) * BlockStep;
        // None hides half behind a pilaster.
        const float offBay = std::remainder(x + length / 2, bay);
        if (std::abs(offBay) < PilasterWidth / 2 + 0.12f) continue;
        wall += Box({0.14f, 0.26f, 0.03f}, Sandstone.Shade(0.9f))
                    .At(x, FriezeBottom + 0.08f, -0.05f - 0.015f);
    }

    for (int i = 1; i < bays; ++i)
        wall += Pilaster().At(-length / 2 + static_cast<float>(i) * bay, 0, 0);
    return wall;
}

/// The double door that the visitor came in by, shut, in a stone surround, on a wall's face.
Model Door() {
    constexpr float Height = 2.9f, Leaf = 0.99f, LeafDepth = 0.05f;
    constexpr float Surround = 0.25f, SurroundDepth = 0.1f;
    Model door;
    for (const float side : {-1.0f, 1.0f}) {
        door += Box({Leaf, Height + Embed, LeafDepth}, Wood)
                    .At(side * Leaf / 2, -Embed, -LeafDepth / 2);
        door += Box({0.03f, 0.45f, 0.03f}, Brass).At(side * 0.08f, 0.9f, -LeafDepth - 0.015f);
        door += Box({Surround, Height + Embed, SurroundDepth}, Sandstone)
                    .At(side * (Leaf + Surround / 2), -Embed, -SurroundDepth / 2);
    }
    door += Box({2 * (Leaf + Surround), Surround, SurroundDepth}, Sandstone)
                .At(0, Height, -SurroundDepth / 2);
    return door;
}

Model Walls() {
    const float longLength = 2 * HalfWidth, sideLength = 2 * HalfDepth;
    constexpr int NoDoor = -1, MiddleBay = LongBays / 2;
    Model walls =
        (Wall(longLength, LongBays, LongWindow, false) + WallPanels(longLength, LongBays, NoDoor))
            .At(0, 0, HalfDepth);
    walls += (Wall(longLength, LongBays, LongWindow, false) +
              WallPanels(longLength, LongBays, MiddleBay) + Door())
                 .TurnY(180)
                 .At(0, 0, -HalfDepth);
    const Model side =
        Wall(sideLength, SideBays, SideWindow, true) + WallPanels(sideLength, SideBays, NoDoor);
    walls += side.TurnY(90).At(HalfWidth, 0, 0);
    walls += side.TurnY(-90).At(-HalfWidth, 0, 0);
    return walls;
}

/// Where tiles meet across a hall of this half-size: metre tiles with one centred on the hall's
/// middle line, and the border band taking what is left at each end, a metre or more.
std::vector<float> TileEdges(float half) {
    const int tilesEachSide = static_cast<int>(std::floor(half - 1.5f));
    std::vector<float> edges{-half};
    for (int k = -tilesEachSide; k <= tilesEachSide + 1; ++k)
        edges.push_back(static_cast<float>(k) - 0.5f);
    edges.push_back(half);
    return edges;
}

/// Metre tiles in two tones of terrazzo, checked, inside a band of darker stone. The visit's start
/// and the places at the tables stand on a tile and not on a joint.
Model Floor() {
    constexpr float Joint = 0.006f;  ///< The bevel that draws the joints.
    const std::vector<float> across = TileEdges(HalfWidth), deep = TileEdges(HalfDepth);
    Model floor;
    for (std::size_t i = 0; i + 1 < across.size(); ++i) {
        for (std::size_t j = 0; j + 1 < deep.size(); ++j) {
            const bool border = i == 0 || j == 0 || i + 2 == across.size() || j + 2 == deep.size();
            const Material stone = border ? BorderStone : (i + j) % 2 ? TerrazzoDark : Terrazzo;
            const Vec2 low{across[i], deep[j]}, high{across[i + 1], deep[j + 1]};
            floor += Box({high.x - low.x, FloorThickness, high.y - low.y}, stone, Joint)
                         .At((low.x + high.x) / 2, -FloorThickness, (low.y + high.y) / 2);
        }
    }
    return floor.As(Walkable);
}

/// A coffered ceiling on the pilasters' lines, with a glazed middle and a lamp in each coffer
/// round it.
Model CeilingWithSkylight() {
    const float bayWidth = 2 * HalfWidth / LongBays, bayDepth = 2 * HalfDepth / SideBays;
    const float slab = Roof - Ceiling;
    Model ceiling;
    for (int i = 0; i < LongBays; ++i) {
        for (int j = 0; j < SideBays; ++j) {
            const float x = -HalfWidth + (static_cast<float>(i) + 0.5f) * bayWidth;
            const float z = -HalfDepth + (static_cast<float>(j) + 0.5f) * bayDepth;
            const bool skylight = i > 0 && i < LongBays - 1 && j > 0 && j < SideBays - 1;
            if (skylight) continue;
            ceiling += Box({bayWidth, slab, bayDepth}, Plaster).At(x, Ceiling, z);
            ceiling += Cylinder(0.32f, 0.22f + Embed, WhitePaint).At(x, Ceiling - 0.22f, z);
            ceiling += Cylinder(0.26f, 0.03f, Lamplight).At(x, Ceiling - 0.24f, z);
        }
    }
    const Vec2 light{2 * HalfWidth - 2 * bayWidth, 2 * HalfDepth - 2 * bayDepth};
    ceiling += Box({light.x + 0.2f, 0.02f, light.y + 0.2f}, Glass).At(0, Roof - 0.1f, 0);
    constexpr float MainBeam = 0.42f, CrossBeam = 0.28f;
    for (int i = 1; i < LongBays; ++i) {
        const float x = -HalfWidth + static_cast<float>(i) * bayWidth;
        ceiling += Box({0.4f, Roof - Ceiling + MainBeam - 0.02f, 2 * HalfDepth}, Trim)
                       .At(x, Ceiling - MainBeam, 0);
    }
    for (int j = 1; j < SideBays; ++j) {
        const float z = -HalfDepth + static_cast<float>(j) * bayDepth;
        ceiling += Box({2 * HalfWidth, Roof - Ceiling + CrossBeam - 0.03f, 0.3f}, Trim)
                       .At(0, Ceiling - CrossBeam, z);
    }
    return ceiling;
}

Model Bench() {
    Model bench = Box({1.8f, 0.06f, 0.45f}, Wood).At(0, 0.42f, 0);
    for (const float side : {-0.7f, 0.7f})
        bench += Box({0.1f, 0.42f + 2 * Embed, 0.4f}, Sandstone).At(side, -Embed, 0);
    return bench;
}

/// A clipped bush in a terracotta pot.
Model Planter() {
    Model planter =
        Lathe({{0, -Embed}, {0.28f, -Embed}, {0.36f, 0.55f}, {0.38f, 0.6f}, {0, 0.6f}}, Porcelain);
    planter += Lathe({{0, 0.45f},
                      {0.3f, 0.5f},
                      {0.46f, 0.8f},
                      {0.5f, 1.1f},
                      {0.4f, 1.42f},
                      {0.18f, 1.58f},
                      {0, 1.6f}},
                     Foliage, 16);
    return planter;
}

Model Furniture() {
    Model furniture = Bench().At(4.4f, 0, -HalfDepth + 0.4f);
    for (const float x : {-1.0f, 1.0f}) {
        for (const float z : {-1.0f, 1.0f})
            furniture += Planter().At(x * (HalfWidth - 0.65f), 0, z * (HalfDepth - 0.65f));
    }
    return furniture;
}

/// The program stands a table at each place; its footprint, as tall as the pedestal, keeps the
/// robot's way and the visitor's teleport off it.
Model TableFootprint(const TablePlace& table) {
    constexpr float FootprintHeight = 0.6f;
    return Box({TableSize.x, FootprintHeight, TableSize.y}, Skirting)
        .TurnY(table.yaw)
        .At(table.center.x, 0, table.center.y)
        .As(Unseen);
}

}  // namespace

// The hall where every visit starts: nine tables in a horseshoe under a glazed, coffered
// ceiling, lit from windows above the frieze.
ORVANTA_MODEL(gallery_room) {
    Model room = Floor() + Walls() + CeilingWithSkylight() + Furniture();
    for (const TablePlace& table : Tables) {
        room.Anchor("table_" + std::string{table.id}, {table.center.x, 0, table.center.y},
                    table.yaw);
        room += TableFootprint(table);
    }
    // On the entrance wall left of the door, seen from the room, standing off the wall far
    // enough that a poster 0.9 by 1.2 m clears the panelling's rail.
    constexpr float PosterHeight = 1.45f, PosterStandOff = 0.045f;
    room.Anchor("about_poster", {-4.4f, PosterHeight, -HalfDepth + PosterStandOff}, 180);
    room.Anchor("start", {Start.x, 0, Start.y}, 0);
    // The way to the workshop, on clear floor between the bench and the corner's planter, its
    // sign turned to face the start.
    room.Anchor("workshop_door", {6.2f, 0, -6.2f}, 100);
    return room;
}

}  // namespace Modeller
