#include "modeller/machines/kaplan_turbine.h"

#include "modeller/kit/arrays.h"
#include "modeller/kit/blade.h"
#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/regions.h"
#include "modeller/model/palette.h"

namespace Modeller {

namespace {

constexpr Vec3 CutAxis{0.01f, 0, -0.01f};
constexpr float ChamberWall = 0.3f;  ///< Round the blades' tips.

float BladeLevel(const KaplanTurbineShape& k) { return -k.vanes.height / 2 - 1.1f; }
float ChamberTop(const KaplanTurbineShape& k) { return -k.vanes.height / 2 - 0.3f; }

/// The hub, cut open on one side so that what moves the blades shows as it turns.
Model Hub(const KaplanTurbineShape& k) {
    const float r = k.hubRadius, y = BladeLevel(k);
    const float wall = 0.08f;
    Model shell = Lathe({{0, y - 1.6f},
                         {0.35f * r, y - 1.45f},
                         {0.8f * r, y - 0.9f},
                         {r, y - 0.3f},
                         {r, y + 0.45f},
                         {0.85f * r, y + 0.8f},
                         {0.85f * r - wall, y + 0.8f},
                         {r - wall, y + 0.45f},
                         {r - wall, y - 0.3f},
                         {0.8f * r - wall, y - 0.85f},
                         {0, y - 0.85f}},
                        Stainless, 48);
    shell = shell.Cut(Wedge({0, 0, 0}, 200, 270));
    // The servomotor's piston moves a rod down the shaft's bore; its crosshead pulls each blade's
    // lever by a link, turning the blade on its trunnion.
    Model linkage = Cylinder(0.12f, k.shaftTop - y + 0.1f, Steel, -1, 16).At(0, y - 0.2f, 0);
    linkage += Cylinder(0.32f, 0.22f, SafetyYellow, -1, 24).At(0, y - 0.32f, 0);
    linkage += Cylinder(r - wall - 0.02f, 0.12f, DarkSteel, -1, 32).At(0, y + 0.68f, 0);
    Model lever = Box({0.14f, 0.1f, 0.36f}, SafetyYellow).At(r - 0.3f, y + 0.15f, 0.12f);
    lever += Strut({0.3f, y - 0.2f, 0.05f}, {r - 0.3f, y + 0.18f, 0.26f}, 0.07f, SafetyYellow);
    lever += Cylinder(0.2f, 0.3f, DarkSteel, -1, 20).TurnZ(-90).At(r - 0.32f, y, 0);
    linkage += Radial(lever, k.blades);
    return shell + linkage;
}

Model Blades(const KaplanTurbineShape& k) {
    const float length = k.tipRadius - k.hubRadius + 0.05f;
    const BladeShape propeller{.length = length,
                               .rootChord = 1.1f,
                               .tipChord = 1.45f,
                               .twist = 22,
                               .thickness = 0.1f,
                               .sections = 6,
                               .around = 16};
    // Laid out along +x, its chord nearly level and the leading edge up toward the vanes.
    Model blade = Blade(propeller, Stainless).TurnZ(-90).TurnX(90 - k.pitch);
    blade += Cylinder(0.42f, 0.08f, Stainless, -1, 24).TurnZ(-90).At(0.1f, 0, 0);
    return Radial(blade.At(k.hubRadius - 0.1f, BladeLevel(k), 0), k.blades);
}

Model Runner(const KaplanTurbineShape& k) {
    const float top = ChamberTop(k) + 0.2f;
    Model runner = Hub(k) + Blades(k);
    runner += Cylinder(k.shaftRadius * 1.6f, 0.35f, Steel, -1, 32).At(0, top - 0.3f, 0);
    runner += Cylinder(k.shaftRadius, k.shaftTop - top, Steel, -1, 32).At(0, top, 0);
    runner += Cylinder(k.shaftRadius * 1.9f, 0.25f, Steel, -1, 32).At(0, k.shaftTop - 0.25f, 0);
    return runner;
}

Model RunnerChamber(const KaplanTurbineShape& k) {
    // The blades' tips turn close to the chamber's wall, which is shaped round them.
    const float top = ChamberTop(k), foot = k.draftTube.top + 0.05f, inner = k.tipRadius + 0.04f;
    Model chamber = Tube(inner + ChamberWall, inner, top - foot, GreyPaint, -1, 64).At(0, foot, 0);
    chamber.Anchor("runner_anchor", {-inner * 0.72f, top - 0.05f, -inner * 0.72f});
    return chamber;
}

}  // namespace

Model KaplanTurbine(const KaplanTurbineShape& k) {
    WetParts still = SpiralCase(k.spiral);
    still += DraftTube(k.draftTube);
    still.dry += GuideVanes(k.vanes) + RunnerChamber(k) + GuideBearing(k.vanes, k.shaftRadius);
    Model turbine = Joined(still, k.cutAway, CutAxis);
    turbine += Runner(k).Moving("runner");
    return turbine;
}

}  // namespace Modeller
