#include "modeller/machines/turbine_hall_bay.h"
#include "modeller/machines/turbo_generator.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

constexpr float DeckHeight = 8;
constexpr float BalconyHeight = 7;
constexpr float HallEnds = 5;

TurboGeneratorShape Shape() {
    TurboGeneratorShape shape = SodiumPlantGenerator();
    shape.deckHeight = DeckHeight;
    shape.openBearings = true;
    return shape;
}

}  // namespace

// The generator of a sodium-cooled fast reactor's plant on its deck in the turbine hall, its frame,
// core, windings and exciter cut open at the front.
ORVANTA_MODEL(sf_generator) {
    const TurboGeneratorShape shape = Shape();
    const float length = TurboGeneratorLength(shape);
    Model set = TurboGenerator(shape).At(-length / 2, 0, 0);
    set += TurbineHallBay({.halfLength = length / 2 + HallEnds,
                           .front = shape.deckFront - 7,
                           .back = shape.deckBack + 3,
                           .basement = -DeckHeight,
                           .operatingFloor = shape.deckFront - 3.5f,
                           .basementWalk = shape.deckFront - 7,
                           .height = 17,
                           .craneRail = 13,
                           .craneX = -length / 2 - 2,
                           .balcony = BalconyHeight});
    return set;
}

}  // namespace Modeller
