#include "modeller/machines/turbine_hall_bay.h"
#include "modeller/machines/turbo_generator.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

constexpr float DeckHeight = 9;
constexpr float BalconyHeight = 6;  ///< Above the opened frame, which visitors look down into.
constexpr float HallEnds = 5;

}  // namespace

// A pressurised-water plant's hydrogen-cooled generator with its brushless exciter, on its deck
// in the turbine hall, its frame, core and windings cut open at the front. The turbine's coupling
// is at its left end; the shaft runs along x.
ORVANTA_MODEL(pwr_generator) {
    const TurboGeneratorShape shape{.deckHeight = DeckHeight};
    const float length = TurboGeneratorLength(shape);
    Model set = TurboGenerator(shape).At(-length / 2, 0, 0);
    set += TurbineHallBay({.halfLength = length / 2 + HallEnds,
                           .front = shape.deckFront - 8,
                           .back = shape.deckBack + 3,
                           .basement = -DeckHeight,
                           .operatingFloor = shape.deckFront - 4,
                           .basementWalk = shape.deckFront - 8,
                           .craneX = -length / 2 - 2,
                           .balcony = BalconyHeight});
    return set;
}

}  // namespace Modeller
