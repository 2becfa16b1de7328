#include "modeller/machines/spherical_valve.h"

#include <cmath>

#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/model/palette.h"

namespace Modeller {

namespace {

const Material BodyPaint = GreyPaint.Shade(0.85f);
constexpr int ArcSteps = 12;

/// Points of a sphere's outline of `radius` about the height `middle`, as (radius, height),
/// between the two heights where it is `width` wide: going up, or down when `upward` is false.
void Arc(std::vector<Vec2>& profile, float radius, float middle, float width, bool upward) {
    const float reach = std::sqrt(radius * radius - width * width);
    for (int i = 0; i <= ArcSteps; ++i) {
        const float t = static_cast<float>(i) / ArcSteps;
        const float h = upward ? -reach + 2 * reach * t : reach - 2 * reach * t;
        profile.push_back({std::sqrt(radius * radius - h * h), middle + h});
    }
}

/// The two halves as one casting: flanged ends, the sphere, and the cavity the plug turns in.
Model Body(const SphericalValveShape& v, float cavity) {
    const float bore = v.bore + 0.02f, stub = v.bore + 0.15f, flange = v.bore + 0.35f;
    const float middle = v.length / 2, plate = 0.15f;
    std::vector<Vec2> profile{{bore, 0}, {flange, 0}, {flange, plate}, {stub, plate}};
    Arc(profile, v.bodyRadius, middle, stub, true);
    for (const Vec2 p : {Vec2{stub, v.length - plate}, Vec2{flange, v.length - plate},
                         Vec2{flange, v.length}, Vec2{bore, v.length}})
        profile.push_back(p);
    Arc(profile, cavity, middle, bore, false);
    profile.push_back({bore, 0});
    Model body = Lathe(profile, BodyPaint, 64);
    // The bolted joint between the halves, a little downstream of the middle.
    body += Tube(v.bodyRadius + 0.12f, v.bodyRadius - 0.15f, 0.14f, DarkSteel, -1, 64)
                .At(0, middle - 0.45f, 0);
    return body.AlongZ();
}

/// The plug: a sphere with the bore through it, and its trunnions out to either side.
Model Plug(const SphericalValveShape& v, float radius) {
    const float bore = v.bore + 0.02f, middle = v.length / 2;
    std::vector<Vec2> profile;
    Arc(profile, radius, middle, bore, true);
    profile.push_back(profile.front());
    Model plug = Lathe(profile, Stainless, 64).AlongZ();
    const float out = v.bodyRadius + 0.75f, in = radius - 0.1f;
    for (const float side : {-1.0f, 1.0f}) {
        const float from = side > 0 ? in : -out;
        plug += Cylinder(0.28f, out - in, Stainless, -1, 32).AlongX().At(from, 0, middle);
    }
    return plug;
}

/// The bearings on their feet, and the lever and servomotor that turn the plug.
Model Bearings(const SphericalValveShape& v) {
    const float r = v.bodyRadius, middle = v.length / 2;
    Model still;
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * (r + 0.15f);
        still += Cylinder(0.45f, 0.6f, BodyPaint, -1, 32).AlongX().At(x - 0.3f, 0, middle);
        still += Box({0.6f, v.foot - 0.3f, 1.1f}, BodyPaint).At(x, -v.foot + 0.06f, middle);
        still += Box({0.9f, 0.08f, 1.4f}, DarkSteel).At(x, -v.foot, middle);
    }
    // The lever on the trunnion reaches upstream to the servomotor's rod, which stands on the
    // floor beside the valve; oil on one side of its piston or the other turns the plug.
    const float x = -(r + 0.62f), tip = middle + 1.1f;
    still += Cylinder(0.32f, 0.2f, DarkSteel, -1, 32).AlongX().At(x - 0.1f, 0, middle);
    still += Box({0.16f, 0.36f, 1.35f}, DarkPaint).At(x, -0.18f, middle + 0.55f);
    still += Box({0.9f, 0.08f, 0.6f}, DarkSteel).At(x, -v.foot, tip);
    still += Box({0.3f, 0.35f, 0.3f}, DarkPaint).At(x, -v.foot + 0.06f, tip);
    still += Cylinder(0.19f, 0.8f, BodyPaint, -1, 24).At(x, -v.foot + 0.35f, tip);
    still += Cylinder(0.06f, 0.55f, Stainless, -1, 12).At(x, -v.foot + 1.1f, tip);
    return still;
}

}  // namespace

WetParts SphericalValve(const SphericalValveShape& v) {
    const float cavity = v.bodyRadius - 0.12f;
    WetParts valve;
    valve.dry = Body(v, cavity) + Plug(v, cavity - 0.04f) + Bearings(v);
    // The water fills the bore and runs on into the pipe downstream.
    constexpr float IntoPipe = 0.02f;
    valve.water = Cylinder(v.bore - 0.01f, v.length + IntoPipe, ColdWater, -1, 48)
                      .AlongZ()
                      .At(0, 0, -IntoPipe);
    const float a = Radians(30);
    valve.dry.Anchor("inlet_valve",
                     {-v.bodyRadius * std::sin(a), v.bodyRadius * std::cos(a), v.length / 2});
    return valve;
}

}  // namespace Modeller
