#include <vector>

#include "modeller/kit/arrays.h"
#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

// The workshop's game tables, the markings of its bays and the test stand's hood. A table rises out
// of the floor for a game and sinks back into it, so its origin is in the middle of its top and its
// legs hang below: sunk a little way under the floor, all of it is hidden there.
namespace Modeller {

namespace {

constexpr Material TopSurface = Matte(0xeef0f2);
constexpr Material Legs = Paint(0x4c5a66);
constexpr Material Edge = SafetyYellow;

/// A top of that size and thickness on four square legs that reach `height` below it.
Model Table(Vec2 size, float thickness, float height, float leg) {
    Model table = Box({size.x, thickness, size.y}, TopSurface).At(0, -thickness, 0);
    table += Box({size.x + 0.01f, 0.015f, size.y + 0.01f}, Edge).At(0, -thickness - 0.01f, 0);
    for (const float x : {-1.0f, 1.0f}) {
        for (const float z : {-1.0f, 1.0f}) {
            table += Box({leg, height - thickness, leg}, Legs)
                         .At(x * (size.x / 2 - leg), -height, z * (size.y / 2 - leg));
        }
    }
    table += Box({size.x - 3 * leg, 0.03f, size.y - 3 * leg}, Legs).At(0, -height + 0.15f, 0);
    return table;
}

}  // namespace

// The model's own table, 1.0 by 0.7 m, for a top 0.75 m above the floor.
ORVANTA_PROP(workshop_main_table) { return Table({1.0f, 0.7f}, 0.04f, 0.75f, 0.05f); }

// A loose piece's small table, 0.42 m square, for a top 0.8 m above the floor.
ORVANTA_PROP(workshop_piece_table) { return Table({0.42f, 0.42f}, 0.03f, 0.8f, 0.035f); }

// The floor of a bay round the visitor's place: a painted pad inside a dashed yellow ring, 1.65 m
// across to its middle, which keeps clear of the ring of piece tables, and a pair of footprints
// where the visitor stands, facing the main table along +z. A prop of its own, so that it darkens
// no floor.
ORVANTA_PROP(workshop_bay_marking) {
    constexpr int Dashes = 24;
    constexpr float Radius = 1.65f, PadRadius = 1.5f, Lift = 0.004f, PadLift = 0.002f;
    Model marking = Radial(Box({0.06f, Lift, 0.3f}, Edge).At(Radius, 0, 0), Dashes);
    marking += Cylinder(PadRadius, PadLift, Matte(0xb4bfc8), 0.001f, 96);
    // A sole, toe forward, drawn about its heel.
    const std::vector<Vec2> sole{{-0.035f, 0},    {0.035f, 0},     {0.045f, 0.12f},
                                 {0.05f, 0.2f},   {0.03f, 0.26f},  {-0.01f, 0.265f},
                                 {-0.04f, 0.22f}, {-0.045f, 0.12f}};
    for (const float side : {-1.0f, 1.0f}) {
        marking += Extrude(sole, Lift, Edge, 0.0008f)
                       .TurnX(90)
                       .Scaled({side, 1, 1})
                       .At(side * 0.12f, Lift, -0.13f);
    }
    return marking;
}

// The hood that covers the workshop's empty test stand and sinks into the floor for a finished
// machine, its origin on the floor under its middle. It clears the stand, 0.85 m round, by a hand.
ORVANTA_PROP(workshop_test_hood) {
    constexpr float Radius = 0.98f, Height = 2.1f, Wall = 0.04f;
    constexpr int Segments = 64;
    Model hood = Tube(Radius, Radius - Wall, Height, WhitePaint, -1, Segments);
    hood += Cylinder(Radius, Wall, WhitePaint, -1, Segments).At(0, Height - Wall, 0);
    hood += Tube(Radius + 0.01f, Radius - Wall, 0.12f, Edge, -1, Segments).At(0, 1.2f, 0);
    return hood;
}

}  // namespace Modeller
