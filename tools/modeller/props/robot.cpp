#include <cmath>

#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

// The robot guide: a rounded body that glides on a small skirted base, two stubby arms and a round
// head whose flat front holds the face screen. It stands about 1.1 m tall with its origin on the
// floor, and looks along +z. The program fills the screen and finds its parts by these anchors:
// "head", "screen" (the middle of the screen's face), "body_center" and "voice".
namespace Modeller {

namespace {

constexpr Material Shell = Paint(0xf4f6f8);
constexpr Material Trim = Paint(0x2bb3d9);
constexpr Material Joint = Paint(0x4a5563);
constexpr Material Bezel = Paint(0x141b24);
constexpr Material Light = Paint(0x8ff4ff).Glowing();

constexpr float BaseRadius = 0.24f, BaseHeight = 0.16f;
constexpr float BodyBottom = 0.12f, BodyTop = 0.66f, BodyRadius = 0.26f;
constexpr float HeadBottom = 0.68f, HeadRadius = 0.19f, HeadDepth = 0.28f;
constexpr float HeadWidening = 1.18f;  ///< The head is wider than it is tall.
constexpr float HeadCentre = HeadBottom + HeadRadius;
constexpr float ScreenWidth = 0.32f, ScreenHeight = 0.24f;
/// Parts that meet sink this far into each other, so that no two faces share a plane.
constexpr float Embed = 0.01f;

/// A disc of `radius` and `depth` along y, from 0, its rim rounded by `round`.
Model RoundedDisc(float radius, float depth, float round, Material material) {
    constexpr int ArcSteps = 6;
    std::vector<Vec2> profile{{0, 0}};
    const auto arc = [&](Vec2 centre, float from) {
        for (int step = 0; step <= ArcSteps; ++step) {
            const float angle = Radians(from + 90.0f * static_cast<float>(step) / ArcSteps);
            profile.push_back(centre + round * Vec2{std::cos(angle), std::sin(angle)});
        }
    };
    arc({radius - round, round}, -90);
    arc({radius - round, depth - round}, 0);
    profile.push_back({0, depth});
    return Lathe(profile, material);
}

/// The body's egg-like outline, fullest below its middle.
Model Body() {
    constexpr int Steps = 16;
    std::vector<Vec2> profile{{0, BodyBottom}};
    for (int step = 0; step <= Steps; ++step) {
        const float t = static_cast<float>(step) / Steps;
        const float angle = Radians(-90 + 180 * t);
        const float height = BodyBottom + (BodyTop - BodyBottom) * (0.5f + 0.5f * std::sin(angle));
        const float fuller = 1 - 0.12f * t;
        profile.push_back({BodyRadius * fuller * std::cos(angle) + 0.001f, height});
    }
    profile.back().x = 0;
    Model body = Lathe(profile, Shell);
    // A coloured belt round the waist, and a lamp on the chest.
    body += Cylinder(BodyRadius + 0.006f, 0.05f, Trim, 0.012f).At(0, 0.33f, 0);
    body += RoundedDisc(0.045f, 0.03f, 0.012f, Light).TurnX(90).At(0, 0.5f, 0.21f);
    return body;
}

/// A skirt that hides the wheels, with a dark rubber ring where it meets the floor.
Model Base() {
    Model base = Lathe({{0, 0.02f},
                        {BaseRadius - 0.03f, 0.02f},
                        {BaseRadius, 0.06f},
                        {BaseRadius - 0.02f, BaseHeight},
                        {0, BaseHeight}},
                       Joint);
    base += Cylinder(BaseRadius - 0.035f, 0.02f + Embed, Rubber, 0.008f);
    base += Cylinder(BaseRadius + 0.004f, 0.012f, Light, 0.004f).At(0, 0.07f, 0);
    return base;
}

/// A stubby arm hanging from a shoulder at the origin, with a round hand; `side` is 1 or -1.
Model Arm(float side) {
    constexpr float Length = 0.3f, Thickness = 0.055f;
    Model arm = Cylinder(0.06f, 0.05f, Joint).AlongX().At(-0.025f, 0, 0);
    arm += Lathe({{0, -Length},
                  {Thickness * 0.8f, -Length + 0.02f},
                  {Thickness, -Length * 0.5f},
                  {Thickness * 0.9f, -0.02f},
                  {0, 0.03f}},
                 Shell);
    arm += Lathe({{0, -0.06f}, {0.05f, -0.045f}, {0.06f, 0}, {0.05f, 0.04f}, {0, 0.055f}}, Trim)
               .At(0, -Length - 0.02f, 0);
    return arm.TurnZ(side * 28).At(side * 0.22f, 0.56f, 0);
}

/// A round head, a little wider than tall, its flat face toward +z with the dark screen.
Model Head() {
    Model head = RoundedDisc(HeadRadius, HeadDepth, 0.09f, Shell)
                     .TurnX(90)
                     .At(0, 0, -HeadDepth / 2)
                     .Scaled({HeadWidening, 1, 1})
                     .At(0, HeadCentre, 0);
    const float bezelFront = HeadDepth / 2 + 0.008f;
    const Vec3 bezel{ScreenWidth + 0.03f, ScreenHeight + 0.03f, 0.03f};
    head += Box(bezel, Bezel, 0.012f).At(0, HeadCentre - bezel.y / 2, bezelFront - bezel.z / 2);
    for (const float side : {-1.0f, 1.0f}) {
        const float ear = HeadRadius * HeadWidening - Embed;
        head +=
            Cylinder(0.07f, 0.045f, Trim, 0.015f).TurnZ(-90 * side).At(side * ear, HeadCentre, 0);
    }
    // A round badge on the back, which is what a visitor sees while it leads the way.
    head += RoundedDisc(0.085f, 0.02f, 0.008f, Trim)
                .TurnX(-90)
                .At(0, HeadCentre, -HeadDepth / 2 + Embed);
    const float top = HeadCentre + HeadRadius - Embed;
    head += Cylinder(0.012f, 0.06f, Joint, 0.003f).At(0, top, -0.03f);
    head += Lathe({{0, -0.03f}, {0.025f, -0.018f}, {0.03f, 0}, {0.025f, 0.018f}, {0, 0.03f}}, Light)
                .At(0, top + 0.08f, -0.03f);
    head.Anchor("head", {0, HeadCentre, 0});
    head.Anchor("screen", {0, HeadCentre, bezelFront + 0.002f});
    head.Anchor("voice", {0, HeadCentre, 0.1f});
    return head;
}

}  // namespace

ORVANTA_PROP(robot_body) {
    Model robot = Base();
    robot += Body();
    robot += Cylinder(0.075f, 0.1f, Joint).At(0, BodyTop - 0.04f, 0);
    for (const float side : {-1.0f, 1.0f}) robot += Arm(side);
    robot += Head();
    robot.Anchor("body_center", {0, 0.5f, 0});
    return robot;
}

}  // namespace Modeller
