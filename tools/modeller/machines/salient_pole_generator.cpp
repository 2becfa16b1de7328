#include "modeller/machines/salient_pole_generator.h"

#include <cmath>

#include "modeller/kit/arrays.h"
#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/pipe.h"
#include "modeller/kit/regions.h"
#include "modeller/model/palette.h"

namespace Modeller {

namespace {

constexpr Vec3 CutAxis{0.01f, 0, -0.01f};
constexpr float Gap = 0.05f;       ///< Between the poles' faces and the stator's bore.
constexpr float Housing = 1.25f;   ///< Radius of the thrust bearing's housing.
constexpr float ThrustTop = 1.2f;  ///< Of the housing, where the pads are.
constexpr float Pads = 0.15f, Collar = 0.3f;
constexpr float BracketHeight = 0.8f;  ///< Of the lower bracket's arms.

float CoreTop(const SalientPoleGeneratorShape& g) { return g.coreFoot + g.coreHeight; }
float FrameTop(const SalientPoleGeneratorShape& g) { return CoreTop(g) + 0.5f; }
float UpperBracketTop(const SalientPoleGeneratorShape& g) { return FrameTop(g) + 0.5f; }
float ExciterFoot(const SalientPoleGeneratorShape& g) { return UpperBracketTop(g) + 0.3f; }
constexpr float ExciterHeight = 0.9f;

Model Stator(const SalientPoleGeneratorShape& g) {
    const float coreOuter = g.bore + 0.4f, frameInner = coreOuter - 0.02f;
    Model stator = Tube(g.frameRadius, frameInner, FrameTop(g), GreenPaint);
    // Laminated core with the winding's copper ends above and below it.
    stator += Tube(coreOuter, g.bore, g.coreHeight, DarkSteel).At(0, g.coreFoot, 0);
    for (const float y : {g.coreFoot - 0.35f, CoreTop(g) - 0.05f})
        stator += Tube(coreOuter - 0.06f, g.bore + 0.04f, 0.4f, Copper).At(0, y, 0);
    stator += Radial(
        Box({0.12f, FrameTop(g) - 0.2f, 0.3f}, GreenPaint.Shade(0.85f)).At(g.frameRadius, 0.1f, 0),
        16);
    const float middle = g.coreFoot + g.coreHeight / 2;
    // Between two coolers, on the frame's front.
    const float between = Radians(202.5f);
    stator.Anchor("stator", {g.frameRadius * std::sin(between), middle + 0.5f,
                             g.frameRadius * std::cos(between)});
    stator.Anchor("rotor_anchor", {g.bore + 0.15f, middle, CutAxis.z - 0.005f});
    return stator;
}

/// The poles are wound with copper and bolted to the rim; direct current in their coils makes
/// them north and south in turn.
Model Rotor(const SalientPoleGeneratorShape& g) {
    const float rim = g.bore - Gap - 0.35f, height = g.coreHeight - 0.1f;
    const float foot = g.coreFoot + 0.05f;
    Model rotor = Tube(rim, rim - 0.35f, height, DarkSteel, -1, 64).At(0, foot, 0);
    const float pitch = 2 * Pi * rim / static_cast<float>(g.poles);
    Model pole =
        Box({0.3f, height - 0.05f, pitch * 0.45f}, Steel).At(rim + 0.14f, foot + 0.025f, 0);
    pole += Box({0.22f, height - 0.25f, pitch * 0.68f}, Copper).At(rim + 0.1f, foot + 0.125f, 0);
    rotor += Radial(pole, g.poles);
    // The spider's arms carry the rim from the hub on the shaft.
    constexpr int Arms = 8;
    const float hub = 0.95f;
    const float hubFoot = ThrustTop + Pads;
    rotor += Tube(hub, g.shaftRadius - 0.01f, foot + height - hubFoot, GreyPaint, -1, 32)
                 .At(0, hubFoot, 0);
    rotor += Radial(Box({rim - 0.3f - hub, height - 0.3f, 0.25f}, GreyPaint)
                        .At((rim - 0.3f + hub) / 2, foot + 0.15f, 0),
                    Arms);
    // The thrust collar that runs on the bearing's pads, the shaft and its coupling.
    const float top = ExciterFoot(g) + ExciterHeight + 0.3f;
    rotor += Cylinder(Housing - 0.2f, Collar, Steel, -1, 48).At(0, ThrustTop + Pads, 0);
    rotor += Cylinder(g.shaftRadius, top - g.shaftFoot, Steel, -1, 32).At(0, g.shaftFoot, 0);
    rotor += Cylinder(g.shaftRadius * 1.9f, 0.25f, Steel, -1, 32).At(0, g.shaftFoot, 0);
    // The exciter's armature and the slip rings that take its current to the poles.
    rotor +=
        Cylinder(0.62f, ExciterHeight - 0.25f, Copper, -1, 32).At(0, ExciterFoot(g) + 0.12f, 0);
    for (int ring = 0; ring < 2; ++ring)
        rotor +=
            Cylinder(0.58f, 0.08f, Brass, -1, 32)
                .At(0, ExciterFoot(g) + ExciterHeight + 0.05f + 0.12f * static_cast<float>(ring),
                    0);
    return rotor.Moving("rotor");
}

Model LowerBracket(const SalientPoleGeneratorShape& g) {
    // The housing holds the thrust bearing's pads in an oil bath, and the brackets carry it, and so
    // the rotor's whole weight, down to the foundation.
    Model bracket = Tube(Housing, g.shaftRadius + 0.05f, ThrustTop, GreyPaint);
    bracket += Radial(
        Box({0.5f, Pads + 0.02f, 0.45f}, Brass).At(Housing - 0.45f, ThrustTop - 0.02f, 0), 10);
    constexpr int Arms = 6;
    const float reach = g.bore - 0.3f;
    bracket += Radial(Box({reach - Housing + 0.1f, BracketHeight, 0.4f}, GreyPaint)
                          .At((reach + Housing) / 2 - 0.05f, 0, 0),
                      Arms);
    // On the housing's face where the cut opens it.
    bracket.Anchor("thrust_bearing", {Housing - 0.3f, ThrustTop - 0.3f, CutAxis.z - 0.005f});
    return bracket;
}

Model UpperBracket(const SalientPoleGeneratorShape& g) {
    const float foot = FrameTop(g), top = UpperBracketTop(g), hub = 1.0f;
    Model bracket = Tube(hub, g.shaftRadius + 0.03f, top - foot + 0.3f, GreyPaint).At(0, foot, 0);
    constexpr int Arms = 8;
    bracket += Radial(Box({g.frameRadius - hub, top - foot, 0.35f}, GreyPaint)
                          .At((g.frameRadius + hub) / 2 - 0.05f, foot - 0.02f, 0),
                      Arms);
    // The exciter's frame stands on the bracket's hub, its armature turning on the shaft inside.
    const float exciter = ExciterFoot(g);
    bracket += Tube(0.9f, 0.7f, ExciterHeight, GreyPaint).At(0, exciter, 0);
    bracket += Tube(0.9f, 0.66f, 0.12f, DarkPaint).At(0, exciter + ExciterHeight, 0);
    bracket += Box({0.25f, 0.35f, 0.2f}, DarkPaint).At(-0.8f, exciter + ExciterHeight + 0.1f, 0);
    bracket.Anchor("exciter", {-0.9f * 0.72f, exciter + ExciterHeight * 0.5f, -0.9f * 0.72f});
    return bracket;
}

/// Air blown through the stator by the rotor's arms is cooled by water in finned tubes.
Model Coolers(const SalientPoleGeneratorShape& g) {
    Model coolers;
    const float height = g.coreHeight + 0.3f, foot = g.coreFoot - 0.15f;
    const float depth = 0.45f, width = 1.4f;
    Model cooler =
        Box({depth, height, width}, GreyPaint).At(g.frameRadius + depth / 2 - 0.05f, foot, 0);
    cooler += Row(Box({0.04f, height - 0.2f, 0.03f}, Copper), 12, {0, 0, width / 13})
                  .At(g.frameRadius + depth - 0.04f, foot + 0.1f, -width / 2 + width / 13)
                  .As(Detail);
    coolers += Radial(cooler, g.coolers);
    // The cooling water's ring mains, in and out.
    const float ring = g.frameRadius + depth - 0.02f;  // against the coolers' faces
    for (const float y : {foot + 0.2f, foot + height - 0.2f}) {
        std::vector<Vec3> circle;
        constexpr int Steps = 48;
        for (int i = 0; i <= Steps; ++i) {
            const float a = 2 * Pi * static_cast<float>(i) / Steps;
            circle.push_back({ring * std::cos(a), y, ring * std::sin(a)});
        }
        coolers += Pipe(circle, 0.08f, ColdWater, 12);
    }
    const float a = Radians(225);
    coolers.Anchor("coolers", {(g.frameRadius + depth) * std::sin(a), foot + height * 0.5f,
                               (g.frameRadius + depth) * std::cos(a)});
    return coolers;
}

}  // namespace

float GeneratorTop(const SalientPoleGeneratorShape& g) {
    return ExciterFoot(g) + ExciterHeight + 0.12f;
}

Model SalientPoleGenerator(const SalientPoleGeneratorShape& g) {
    Model still = Stator(g) + LowerBracket(g) + UpperBracket(g) + Coolers(g);
    if (g.cutAway) still = still.Cut(FrontQuarter(CutAxis));
    return still + Rotor(g);
}

}  // namespace Modeller
