#include <array>
#include <cmath>
#include <vector>

#include "modeller/kit/arrays.h"
#include "modeller/kit/blade.h"
#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/pipe.h"
#include "modeller/kit/regions.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

// A Francis turbine and its generator at about 1:15, to be put together on a table: the water
// comes in through the spiral case, the wicket gates set its swirl, the runner turns the shaft,
// and the rotor turns inside the stator above. The foundation with the draft tube's throat and
// the columns that carry the generator's bracket are the fixed base. The shaft stands on y.
namespace Modeller {

namespace {

constexpr float FoundationTop = 0.06f;
constexpr float CaseHeight = 0.11f;  ///< The spiral case's, the gates' and the runner's middle.
constexpr float BracketTop = 0.275f;
constexpr float ColumnRadius = 0.235f;

// The generator above, from the bracket's top.
constexpr float GeneratorBottom = BracketTop, GeneratorTop = 0.355f;
constexpr float GeneratorMiddle = (GeneratorBottom + GeneratorTop) / 2;

/// The quarter toward the visitor and to the right, which the stator leaves open.
Region OpenQuarter() { return Wedge({0, 0, 0}, 90, 180); }

Model Base() {
    Model base = Box({0.54f, FoundationTop, 0.54f}, Concrete);
    base += Tube(0.075f, 0.055f, 0.02f, DarkSteel).At(0, FoundationTop - 0.01f, 0);
    for (int k = 0; k < 4; ++k) {
        base += Box({0.035f, BracketTop - FoundationTop - 0.01f, 0.035f}, Concrete)
                    .At(ColumnRadius, FoundationTop - 0.005f, 0)
                    .TurnY(90.0f * static_cast<float>(k));
    }
    // The lower bracket: a ring on four arms that the stator stands on.
    base += Tube(0.15f, 0.11f, 0.015f, GreyPaint).At(0, BracketTop - 0.015f, 0);
    for (int k = 0; k < 4; ++k) {
        base += Box({ColumnRadius - 0.13f, 0.015f, 0.025f}, GreyPaint)
                    .At((ColumnRadius + 0.13f) / 2, BracketTop - 0.015f, 0)
                    .TurnY(90.0f * static_cast<float>(k));
    }
    return base;
}

/// On the spiral's centre line, `degrees` round from the inlet, at this distance from the axis.
Vec3 OnSpiral(float degrees, float radius) {
    const float a = Radians(degrees);
    return {-radius * std::sin(a), CaseHeight, -radius * std::cos(a)};
}

/// The case narrows as it goes round, since it hands water to the gates all the way.
Model SpiralCase() {
    constexpr float Turn = 330;
    constexpr std::array Radii{0.045f, 0.04f, 0.034f, 0.027f};
    constexpr int Segments = static_cast<int>(Radii.size()), Steps = 6;
    Model spiral;
    for (int s = 0; s < Segments; ++s) {
        std::vector<Vec3> path;
        for (int i = 0; i <= Steps; ++i) {
            const float degrees = Turn * (static_cast<float>(s) + static_cast<float>(i) / Steps) /
                                  static_cast<float>(Segments);
            path.push_back(OnSpiral(degrees, 0.15f - 0.04f * degrees / Turn));
        }
        spiral += Pipe(path, Radii.at(static_cast<std::size_t>(s)), BluePaint, 20);
    }
    // The inlet from the penstock's valve, with its flange.
    spiral += Pipe({{0.27f, CaseHeight, -0.15f}, {0, CaseHeight, -0.15f}}, 0.045f, BluePaint, 20);
    spiral += Cylinder(0.055f, 0.01f, DarkSteel).TurnZ(-90).At(0.26f, CaseHeight, -0.15f);
    // The stay ring inside, whose vanes hold the case together.
    spiral += Tube(0.108f, 0.09f, 0.05f, Steel).At(0, CaseHeight - 0.025f, 0);
    return spiral.Moving("spiral_case", {0.03f, CaseHeight, -0.02f});
}

Model WicketGates() {
    constexpr float Half = 0.021f;
    Model gates = Tube(0.088f, 0.072f, 0.005f, GreyPaint).At(0, CaseHeight - Half - 0.005f, 0);
    gates += Tube(0.088f, 0.072f, 0.005f, GreyPaint).At(0, CaseHeight + Half, 0);
    // Each vane an aerofoil on its stem, set at an angle to the ring; the stems rise through the
    // head cover to the levers by which the operating ring turns them all at once.
    const BladeShape profile{.length = 2 * Half,
                             .rootChord = 0.022f,
                             .tipChord = 0.022f,
                             .twist = 0,
                             .thickness = 0.16f,
                             .sections = 2,
                             .around = 16};
    Model vane = Blade(profile, SafetyYellow).TurnY(60).At(0.08f, CaseHeight - Half, 0);
    vane += Cylinder(0.0025f, 0.024f, Steel, -1, 8).At(0.08f, CaseHeight + Half + 0.004f, 0);
    vane += Box({0.004f, 0.003f, 0.014f}, DarkSteel).At(0.08f, CaseHeight + Half + 0.023f, 0.005f);
    gates += Radial(vane, 16);
    return gates.Moving("wicket_gates", {0, CaseHeight, 0});
}

Model Runner() {
    Model runner = Cylinder(0.066f, 0.012f, Stainless).At(0, CaseHeight + 0.012f, 0);
    runner += Tube(0.06f, 0.054f, 0.014f, Stainless).At(0, CaseHeight - 0.022f, 0);
    runner += Lathe({{0, CaseHeight - 0.02f},
                     {0.018f, CaseHeight - 0.014f},
                     {0.03f, CaseHeight + 0.012f},
                     {0, CaseHeight + 0.012f}},
                    Stainless);
    // The blades curve between the crown and the band, so that the water leaves them without swirl.
    const BladeShape curved{.length = 0.03f,
                            .rootChord = 0.04f,
                            .tipChord = 0.03f,
                            .twist = 40,
                            .thickness = 0.12f,
                            .sections = 5,
                            .around = 14};
    runner += Radial(Blade(curved, Stainless).TurnY(55).At(0.04f, CaseHeight - 0.017f, 0), 13);
    return runner.Moving("runner", {0, CaseHeight, 0});
}

Model HeadCover() {
    constexpr float Bottom = CaseHeight + 0.028f;
    Model cover = Cylinder(0.1f, 0.012f, GreyPaint).At(0, Bottom, 0);
    cover += Radial(Cylinder(0.004f, 0.008f, DarkSteel, -1, 8).At(0.09f, Bottom + 0.012f, 0), 16);
    // The turbine's guide bearing, round the shaft.
    cover += Tube(0.028f, 0.016f, 0.03f, DarkSteel).At(0, Bottom + 0.012f, 0);
    return cover.Moving("head_cover", {0, Bottom + 0.015f, 0});
}

Model TurbineShaft() {
    constexpr float Bottom = CaseHeight + 0.024f, Top = GeneratorTop + 0.008f;
    Model shaft = Cylinder(0.014f, Top - Bottom, Steel).At(0, Bottom, 0);
    shaft += Cylinder(0.026f, 0.01f, Steel).At(0, 0.2f, 0);  // coupling flange
    return shaft.Moving("turbine_shaft", {0, (Bottom + Top) / 2, 0});
}

Model Stator() {
    constexpr float Height = GeneratorTop - GeneratorBottom;
    Model stator = Tube(0.13f, 0.093f, Height, GreenPaint).At(0, GeneratorBottom, 0);
    stator += Tube(0.124f, 0.096f, 0.008f, Copper).At(0, GeneratorTop, 0);
    stator += Radial(Box({0.01f, Height * 0.8f, 0.012f}, GreenPaint.Shade(0.85f))
                         .At(0.132f, GeneratorBottom + Height * 0.1f, 0),
                     12);
    return stator.Cut(OpenQuarter()).Moving("stator", {0, GeneratorMiddle, 0});
}

Model Rotor() {
    constexpr float Bottom = GeneratorBottom + 0.006f, Height = 0.068f;
    Model rotor = Cylinder(0.07f, Height, DarkSteel).At(0, Bottom, 0);
    // Salient poles with their copper windings round the rim.
    rotor +=
        Radial(Box({0.014f, Height - 0.006f, 0.026f}, Copper).At(0.078f, Bottom + 0.003f, 0), 12);
    rotor += Cylinder(0.03f, 0.01f, Steel).At(0, Bottom + Height, 0);
    return rotor.Moving("rotor", {0, GeneratorMiddle, 0});
}

Model Exciter() {
    constexpr float Bottom = GeneratorTop + 0.008f;
    Model exciter = Cylinder(0.032f, 0.03f, GreyPaint).At(0, Bottom, 0);
    exciter += Tube(0.02f, 0.012f, 0.012f, Copper).At(0, Bottom + 0.03f, 0);
    return exciter.Moving("exciter", {0, Bottom + 0.02f, 0});
}

}  // namespace

ORVANTA_PROP(workshop_francis) {
    const Model machine = Base() + SpiralCase() + WicketGates() + Runner() + HeadCover() +
                          TurbineShaft() + Stator() + Rotor() + Exciter();
    // Measured at 1:20, and enlarged to a size that hands hold well.
    return machine.Scaled(1.3f);
}

}  // namespace Modeller
