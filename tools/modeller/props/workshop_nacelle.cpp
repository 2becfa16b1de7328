#include <cmath>
#include <vector>

#include "modeller/kit/arrays.h"
#include "modeller/kit/blade.h"
#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

// A wind turbine's nacelle at about 1:16, to be put together on a table: the drive train from the
// hub to the generator on the bedplate that tops the tower, under an open cover. Each loose piece
// is a moving node of its own, its pivot in its middle; the tower's top and the bedplate are the
// fixed base. The rotor's axis runs along x with the hub at -x, so that a visitor on the -z side
// sees the train from the side.
namespace Modeller {

namespace {

constexpr Material TowerPaint = Paint(0xeef0ee);
constexpr float BedplateTop = 0.087f;
constexpr float AxisHeight = 0.17f;             ///< Of the main shaft, above the table.
constexpr float FastAxis = AxisHeight + 0.03f;  ///< The gearbox lifts the fast shaft.
constexpr float ShaftFront = -0.25f;            ///< Where the hub meets the main shaft.

/// Lays a part turned about y along +x, from `start`, at that height.
Model AlongTrain(const Model& part, float start, float height) {
    return part.TurnZ(-90).At(start, height, 0);
}

Model Base() {
    Model base = Cylinder(0.075f, 0.05f, TowerPaint);
    base += Tube(0.08f, 0.05f, 0.012f, DarkSteel).At(0, 0.048f, 0);
    base += Box({0.5f, 0.027f, 0.15f}, GreyPaint).At(0, 0.06f, 0);
    // The yaw drives that turn the nacelle into the wind, hanging from the bedplate.
    for (const float side : {-1.0f, 1.0f})
        base += Cylinder(0.012f, 0.05f, DarkSteel).At(side * 0.05f, 0.04f, 0.055f);
    return base;
}

Model Hub() {
    // Built about y, the nose up, and laid along the train with the nose forward.
    Model hub =
        Lathe({{0, 0}, {0.07f, 0}, {0.069f, 0.03f}, {0.056f, 0.07f}, {0.03f, 0.096f}, {0, 0.105f}},
              WhitePaint);
    hub += Cylinder(0.05f, 0.012f, Steel).At(0, -0.004f, 0);
    // The blades' roots in their pitch bearings, and a stub of each blade, cut off short.
    Model root = Cylinder(0.024f, 0.075f, WhitePaint).TurnZ(-90).At(0.045f, 0.045f, 0);
    root += Tube(0.03f, 0.02f, 0.012f, DarkSteel).TurnZ(-90).At(0.05f, 0.045f, 0);
    const BladeShape stub{.length = 0.07f,
                          .rootChord = 0.05f,
                          .tipChord = 0.046f,
                          .twist = 4,
                          .thickness = 0.22f,
                          .sections = 4,
                          .around = 16};
    root += Blade(stub, WhitePaint).TurnZ(-90).At(0.115f, 0.045f, 0);
    hub += Radial(root, 3);
    return hub.TurnZ(90).At(ShaftFront, AxisHeight, 0).Moving("hub", {-0.3f, AxisHeight, 0});
}

Model MainShaft() {
    Model shaft = AlongTrain(Cylinder(0.016f, 0.21f, Steel), ShaftFront, AxisHeight);
    shaft += AlongTrain(Cylinder(0.036f, 0.012f, Steel), ShaftFront, AxisHeight);
    // The main bearing's housing, round over the shaft and bolted to the bedplate by its foot.
    constexpr float Axis = AxisHeight - BedplateTop, Round = 0.032f, Along = 0.05f;
    std::vector<Vec2> housing{{0.03f, 0.025f}, {0.04f, 0.012f},  {0.04f, 0},
                              {-0.04f, 0},     {-0.04f, 0.012f}, {-0.03f, 0.025f}};
    for (int i = 0; i <= 12; ++i) {
        const float a = Radians(180.0f - 15.0f * static_cast<float>(i));
        housing.push_back({Round * std::cos(a), Axis + Round * std::sin(a)});
    }
    shaft += Extrude(housing, Along, GreyPaint)
                 .At(0, 0, -Along / 2)
                 .TurnY(90)
                 .At(-0.175f, BedplateTop, 0);
    for (const float side : {-1.0f, 1.0f}) {
        shaft += Cylinder(0.005f, 0.006f, DarkSteel, -1, 8)
                     .At(-0.175f, BedplateTop + 0.011f, side * 0.033f);
    }
    return shaft.Moving("main_shaft", {-0.15f, AxisHeight, 0});
}

/// An outline in x and y with round ends at the bottom and top, `width` across and from `bottom`
/// to `top`, for a housing extruded along z.
std::vector<Vec2> RoundEnded(float width, float bottom, float top) {
    constexpr int Steps = 8;
    const float r = width / 2;
    std::vector<Vec2> outline;
    for (int i = 0; i <= Steps; ++i) {
        const float a = Radians(180.0f + 180.0f * static_cast<float>(i) / Steps);
        outline.push_back({r * std::cos(a), bottom + r + r * std::sin(a)});
    }
    for (int i = 0; i <= Steps; ++i) {
        const float a = Radians(180.0f * static_cast<float>(i) / Steps);
        outline.push_back({r * std::cos(a), top - r + r * std::sin(a)});
    }
    return outline;
}

Model Gearbox() {
    // The planetary stage's ring, ribbed round its middle, with its input flange.
    Model ring = Lathe({{0, 0},
                        {0.04f, 0},
                        {0.055f, 0.01f},
                        {0.058f, 0.03f},
                        {0.058f, 0.07f},
                        {0.05f, 0.085f},
                        {0, 0.085f}},
                       BluePaint);
    ring += Radial(Box({0.004f, 0.05f, 0.014f}, BluePaint).At(0, 0.018f, 0.061f), 12);
    ring += Tube(0.062f, 0.05f, 0.008f, BluePaint).At(0, 0.014f, 0);
    ring += Radial(Cylinder(0.003f, 0.005f, DarkSteel, -1, 8).At(0.044f, -0.004f, 0), 10);
    Model gearbox = AlongTrain(ring, -0.045f, AxisHeight);
    // The parallel stage's housing, split along its joint, which lifts the fast shaft above the
    // main one; bearing caps show where each shaft runs.
    constexpr float Width = 0.05f, Depth = 0.1f, Bottom = AxisHeight - 0.05f;
    gearbox += Extrude(RoundEnded(Width, Bottom, FastAxis + 0.028f), Depth, BluePaint)
                   .At(0.06f, 0, -Depth / 2);
    gearbox += Box({Width + 0.008f, 0.006f, Depth + 0.008f}, BluePaint.Shade(0.8f))
                   .At(0.06f, (AxisHeight + FastAxis) / 2, 0);
    for (const float height : {AxisHeight, FastAxis}) {
        for (const float side : {-1.0f, 1.0f}) {
            gearbox += Cylinder(0.016f, 0.006f, DarkSteel)
                           .TurnX(90)
                           .At(0.06f, height, side * (Depth / 2 + 0.003f));
        }
    }
    // The fast output shaft toward the brake, and the oil filler on top.
    gearbox += AlongTrain(Cylinder(0.007f, 0.005f, Steel), 0.083f, FastAxis);
    gearbox += Cylinder(0.006f, 0.01f, DarkSteel).At(0.06f, FastAxis + 0.026f, 0.025f);
    // Torque arms on elastic mounts, down to the bedplate.
    for (const float side : {-1.0f, 1.0f}) {
        gearbox += Box({0.03f, AxisHeight - BedplateTop, 0.03f}, GreyPaint)
                       .At(-0.005f, BedplateTop, side * 0.068f);
        gearbox += Cylinder(0.01f, 0.008f, Rubber).At(-0.005f, AxisHeight - 0.012f, side * 0.068f);
    }
    return gearbox.Moving("gearbox", {0.02f, AxisHeight, 0});
}

Model BrakeAndCoupling() {
    Model part = AlongTrain(Cylinder(0.008f, 0.06f, Steel), 0.085f, FastAxis);
    part += AlongTrain(Cylinder(0.032f, 0.006f, Stainless), 0.094f, FastAxis);
    part += Box({0.016f, 0.018f, 0.018f}, RedPaint).At(0.097f, FastAxis + 0.022f, 0);
    part += AlongTrain(Cylinder(0.014f, 0.036f, SafetyYellow), 0.107f, FastAxis);
    return part.Moving("coupling", {0.115f, FastAxis, 0});
}

Model Generator() {
    constexpr float Start = 0.145f, Length = 0.1f, Radius = 0.04f;
    Model body = Cylinder(Radius, Length, GreenPaint);
    body += Radial(Box({0.004f, Length * 0.8f, 2 * Radius + 0.008f}, GreenPaint), 8)
                .At(0, Length * 0.1f, 0);
    body += Cylinder(Radius * 0.5f, 0.012f, DarkSteel).At(0, Length, 0);
    Model generator = AlongTrain(body, Start, FastAxis);
    // The terminal box, where the power cables leave, and the feet on the bedplate.
    generator += Box({0.03f, 0.02f, 0.035f}, GreenPaint).At(Start + 0.05f, FastAxis + 0.038f, 0);
    generator += Box({0.01f, 0.008f, 0.012f}, Copper).At(Start + 0.05f, FastAxis + 0.057f, 0);
    // It sits in a cradle of two rails, one each side, bolted down to the bedplate.
    for (const float side : {-1.0f, 1.0f}) {
        generator += Box({Length * 0.9f, FastAxis - BedplateTop - 0.02f, 0.012f}, GreyPaint)
                         .At(Start + Length / 2, BedplateTop, side * 0.03f);
    }
    return generator.Moving("generator", {Start + Length / 2, FastAxis, 0});
}

/// Thin panels over the train, open on the visitor's side so that the train shows within.
Model Cover() {
    constexpr float Left = -0.23f, Right = 0.26f, Bottom = 0.09f, Top = 0.275f, Wall = 0.008f;
    constexpr float Width = 0.19f;
    const float length = Right - Left, middle = (Left + Right) / 2, height = Top - Bottom;
    Model cover = Box({length, Wall, Width}, TowerPaint).At(middle, Top - Wall, 0);
    cover += Box({length, height, Wall}, TowerPaint).At(middle, Bottom, Width / 2 - Wall / 2);
    cover += Box({Wall, height, Width}, TowerPaint).At(Right - Wall / 2, Bottom, 0);
    cover += Box({Wall, 0.07f, Width}, TowerPaint).At(Left + Wall / 2, Top - 0.07f, 0);
    // The wind vane and anemometer on their mast at the back of the roof.
    cover += Cylinder(0.003f, 0.045f, Steel).At(0.22f, Top, 0.05f);
    cover += Box({0.03f, 0.012f, 0.002f}, Steel).At(0.225f, Top + 0.045f, 0.05f);
    return cover.Moving("cover", {middle, (Bottom + Top) / 2, 0});
}

}  // namespace

ORVANTA_PROP(workshop_nacelle) {
    const Model machine =
        Base() + Hub() + MainShaft() + Gearbox() + BrakeAndCoupling() + Generator() + Cover();
    // Measured at 1:25, and enlarged to a size that hands hold well.
    return machine.Scaled(1.6f);
}

}  // namespace Modeller
