#include "modeller/machines/francis_turbine.h"

#include "modeller/kit/arrays.h"
#include "modeller/kit/blade.h"
#include "modeller/kit/lathe.h"
#include "modeller/model/palette.h"

namespace Modeller {

namespace {

/// Off the axis, on which every turned part has a seam, so that the cut meets none end-on.
constexpr Vec3 CutAxis{0.01f, 0, -0.01f};

/// Crown, band and blades in one casting; the blades curve so that the water leaves without
/// swirl, having handed its turning to the runner.
Model Runner(const FrancisTurbineShape& f) {
    const float r = f.runnerRadius, half = f.vanes.height / 2;
    const float crownTop = half - 0.02f, bandFoot = -half - 0.25f;
    Model runner = Lathe({{0, half - 0.45f},
                          {0.35f * r, half - 0.35f},
                          {0.75f * r, half - 0.12f},
                          {r, half - 0.1f},
                          {r, crownTop},
                          {0, crownTop}},
                         Stainless, 64);
    const float band = 0.9f * r;
    runner += Lathe({{band - 0.08f, bandFoot},
                     {band, bandFoot},
                     {r, -half + 0.02f},
                     {r, -half + 0.14f},
                     {r - 0.08f, -half + 0.14f},
                     {band - 0.08f, bandFoot + 0.05f}},
                    Stainless, 64);
    const BladeShape curved{.length = f.vanes.height - 0.05f,
                            .rootChord = 0.6f * r,
                            .tipChord = 0.45f * r,
                            .twist = 40,
                            .thickness = 0.12f,
                            .sections = 5,
                            .around = 14};
    runner += Radial(Blade(curved, Stainless).TurnY(55).At(0.62f * r, -half - 0.05f, 0), f.blades);
    // The cone under the crown guides the water down into the draft tube.
    runner += Lathe({{0, -half - 0.2f}, {0.3f * r, half - 0.4f}, {0, half - 0.4f}}, Stainless, 32);
    const float shaftFoot = half - 0.1f;  // inside the crown
    runner += Cylinder(f.shaftRadius, f.shaftTop - shaftFoot, Steel, -1, 32).At(0, shaftFoot, 0);
    runner += Cylinder(f.shaftRadius * 1.9f, 0.25f, Steel, -1, 32).At(0, f.shaftTop - 0.25f, 0);
    return runner;
}

}  // namespace

Model FrancisTurbine(const FrancisTurbineShape& f) {
    WetParts still = SpiralCase(f.spiral);
    still += DraftTube(f.draftTube);
    still.dry += GuideVanes(f.vanes) + GuideBearing(f.vanes, f.shaftRadius);
    const float half = f.vanes.height / 2;
    still.dry.Anchor("runner_anchor", {f.runnerRadius * 0.9f, -half, 0.5f});
    Model turbine = Joined(still, f.cutAway, CutAxis);
    turbine += Runner(f).Moving("runner");
    return turbine;
}

}  // namespace Modeller
