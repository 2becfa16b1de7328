#include "modeller/machines/francis_turbine.h"
#include "modeller/machines/pit_hall.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// A Francis turbine in its hall, its front right quarter cut away: the spiral case stands on
// pedestals just above the floor, and the draft tube goes down into a pit under it.
constexpr float VaneLevel = 1.6f;  ///< Of the distributor's middle above the floor.
const FrancisTurbineShape Turbine{};

}  // namespace

ORVANTA_MODEL(hydro_francis) {
    Model exhibit = FrancisTurbine(Turbine).At(0, VaneLevel, 0);
    exhibit += SpiralCaseSupports(Turbine.spiral, {.level = VaneLevel});
    const float pitDepth = -(DraftTubeBottom(Turbine.draftTube) + VaneLevel);
    exhibit += PitHall({.pitDepth = pitDepth});
    return exhibit;
}

}  // namespace Modeller
