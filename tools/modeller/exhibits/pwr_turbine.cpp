#include "modeller/machines/steam_turbine.h"
#include "modeller/machines/turbine_hall_bay.h"
#include "modeller/machines/turbo_generator.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// The deck stands this high over the basement, where the condensers are.
constexpr float DeckHeight = 9;
// The visitors' balcony along the front wall looks down into the opened casings.
constexpr float BalconyHeight = 6;
constexpr float HallEnds = 4;  ///< Between the set's ends and the end walls.

}  // namespace

// The turbine set of a pressurised-water plant of about a thousand megawatts: one double-flow
// high-pressure cylinder and three double-flow low-pressure ones, the reheaters between them,
// on a deck in the turbine hall, its casings cut open at the front; the generator beyond it is
// left closed. The shaft runs along x.
ORVANTA_MODEL(pwr_turbine) {
    const SteamTurbineShape turbine{.deckHeight = DeckHeight};
    const float turbineLength = SteamTurbineLength(turbine);
    const Vec2 edges = SteamTurbineDeckEdges(turbine);
    const TurboGeneratorShape generator{
        .deckHeight = DeckHeight, .deckFront = edges.x, .deckBack = edges.y, .cutAway = false};
    const float length = turbineLength + TurboGeneratorLength(generator);
    const float start = -length / 2;
    Model set = SteamTurbine(turbine).At(start, 0, 0);
    set += TurboGenerator(generator).At(start + turbineLength, 0, 0);
    set += TurbineHallBay({.halfLength = length / 2 + HallEnds,
                           .front = edges.x - 8,
                           .back = edges.y + 2,
                           .basement = -DeckHeight,
                           .operatingFloor = edges.x - 4,
                           .basementWalk = edges.x - 0.8f,
                           .craneX = start + turbineLength + 6,
                           .balcony = BalconyHeight});
    return set;
}

}  // namespace Modeller
