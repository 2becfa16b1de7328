#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/machines/francis_turbine.h"
#include "modeller/machines/pit_hall.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// A Francis turbine in its hall, its front right quarter cut away: the spiral case stands on
// pedestals just above the floor, and the draft tube goes down into a pit under it.
constexpr float VaneLevel = 1.6f;  ///< Of the distributor's middle above the floor.
const FrancisTurbineShape Turbine{};

/// Concrete blocks under the inlet and the spiral, each reaching up into the pipe it carries.
Model Pedestals() {
    Model blocks;
    const SpiralCaseShape& s = Turbine.spiral;
    for (const Vec3 at :
         {Vec3{s.inletCentre, 0, 1.2f}, Vec3{s.inletCentre, 0, s.inletLength - 0.6f},
          Vec3{-3.05f, 0, 0.4f}, Vec3{-0.3f, 0, 2.95f}})
        blocks += Box({0.7f, VaneLevel, 0.7f}, Concrete).At(at);
    return blocks.As(Surroundings);
}

/// The water comes to the inlet through a pipe from the wall behind, where the penstock ends.
Model InletPipe() {
    const SpiralCaseShape& s = Turbine.spiral;
    const Vec3 inlet = SpiralInlet(s) + Vec3{0, VaneLevel, 0};
    constexpr float Back = 10;
    Model pipe = Cylinder(s.inletRadius, Back - inlet.z + 0.4f, GreyPaint)
                     .AlongZ()
                     .At(inlet + Vec3{0, 0, 0.02f});
    pipe +=
        Cylinder(s.inletRadius + 0.15f, 0.12f, DarkSteel).AlongZ().At(inlet + Vec3{0, 0, 0.04f});
    return pipe;
}

}  // namespace

ORVANTA_MODEL(hydro_francis) {
    Model exhibit = FrancisTurbine(Turbine).At(0, VaneLevel, 0);
    exhibit += Pedestals() + InletPipe();
    const float pitDepth = -(DraftTubeBottom(Turbine.draftTube) + VaneLevel);
    exhibit += PitHall({.pitDepth = pitDepth});
    return exhibit;
}

}  // namespace Modeller
