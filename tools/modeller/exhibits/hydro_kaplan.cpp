#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/machines/kaplan_turbine.h"
#include "modeller/machines/pit_hall.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// A Kaplan turbine in its hall, its front right quarter cut away: the spiral case stands on
// pedestals just above the floor, and the runner and draft tube go down into a pit under it.
constexpr float VaneLevel = 2.1f;  ///< Of the distributor's middle above the floor.
const KaplanTurbineShape Turbine{};

/// Concrete blocks under the inlet and the spiral, each reaching up into the pipe it carries.
Model Pedestals() {
    Model blocks;
    const SpiralCaseShape& s = Turbine.spiral;
    for (const Vec3 at :
         {Vec3{s.inletCentre, 0, 1.2f}, Vec3{s.inletCentre, 0, s.inletLength - 0.6f},
          Vec3{-3.7f, 0, 0.5f}, Vec3{-0.4f, 0, 3.55f}})
        blocks += Box({0.8f, VaneLevel, 0.8f}, Concrete).At(at);
    return blocks.As(Surroundings);
}

/// The water comes to the inlet through a pipe from the wall behind, where the penstock ends.
Model InletPipe(float back) {
    const SpiralCaseShape& s = Turbine.spiral;
    const Vec3 inlet = SpiralInlet(s) + Vec3{0, VaneLevel, 0};
    Model pipe = Cylinder(s.inletRadius, back - inlet.z + 0.4f, GreyPaint)
                     .AlongZ()
                     .At(inlet + Vec3{0, 0, 0.02f});
    pipe +=
        Cylinder(s.inletRadius + 0.15f, 0.12f, DarkSteel).AlongZ().At(inlet + Vec3{0, 0, 0.04f});
    return pipe;
}

}  // namespace

ORVANTA_MODEL(hydro_kaplan) {
    Model exhibit = KaplanTurbine(Turbine).At(0, VaneLevel, 0);
    constexpr float Back = 11;
    exhibit += Pedestals() + InletPipe(Back);
    const float pitDepth = -(DraftTubeBottom(Turbine.draftTube) + VaneLevel);
    exhibit += PitHall({.min = {-14, -19},
                        .max = {14, Back},
                        .height = 14,
                        .pitMin = {-2.9f, -10.5f},
                        .pitMax = {2.9f, 2.9f},
                        .pitDepth = pitDepth});
    return exhibit;
}

}  // namespace Modeller
