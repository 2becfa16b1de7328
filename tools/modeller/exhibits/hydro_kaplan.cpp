#include "modeller/machines/kaplan_turbine.h"
#include "modeller/machines/pit_hall.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// A Kaplan turbine in its hall, its front right quarter cut away: the spiral case stands on
// pedestals just above the floor, and the runner and draft tube go down into a pit under it.
constexpr float VaneLevel = 2.1f;  ///< Of the distributor's middle above the floor.
const KaplanTurbineShape Turbine{};

}  // namespace

ORVANTA_MODEL(hydro_kaplan) {
    Model exhibit = KaplanTurbine(Turbine).At(0, VaneLevel, 0);
    constexpr float Back = 11;
    exhibit +=
        SpiralCaseSupports(Turbine.spiral, {.level = VaneLevel,
                                            .back = Back,
                                            .block = 0.8f,
                                            .underSpiral = {{-3.7f, 0, 0.5f}, {-0.4f, 0, 3.55f}}});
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
