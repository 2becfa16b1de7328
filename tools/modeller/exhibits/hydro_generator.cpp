#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/regions.h"
#include "modeller/machines/pit_hall.h"
#include "modeller/machines/salient_pole_generator.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// A water turbine's generator on its foundation in the machine hall, its front right quarter cut
// away; the shaft goes down through a hole in the floor toward the turbine below.
const SalientPoleGeneratorShape Generator{};
constexpr float Foundation = 0.4f;  ///< The concrete ring the brackets and frame stand on.

/// The ring under the brackets and frame, with the pit for the shaft inside it.
Model Foundations() {
    Model ring = Tube(Generator.frameRadius + 0.3f, 1.3f, Foundation, DarkConcrete, -1, 64);
    return ring.Cut(FrontQuarter({0.01f, 0, -0.01f}));
}

}  // namespace

ORVANTA_MODEL(hydro_generator) {
    Model exhibit = SalientPoleGenerator(Generator).At(0, Foundation, 0) + Foundations();
    exhibit += PitHall({.min = {-13, -18},
                        .max = {13, 10},
                        .height = 14,
                        .pitMin = {-1.3f, -1.3f},
                        .pitMax = {1.3f, 1.3f},
                        .pitDepth = 2.5f});
    return exhibit;
}

}  // namespace Modeller
