#include "modeller/kit/pipe.h"
#include "modeller/machines/steam_turbine.h"
#include "modeller/machines/turbine_hall_bay.h"
#include "modeller/machines/turbo_generator.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// A sodium-cooled plant's turbine set: its steam is hot enough to be reheated in the steam
// generators, so the high-pressure cylinder sends it back out through the reheat line, and it
// returns to an intermediate-pressure cylinder before the two low-pressure ones. All three are
// single- or double-flow as their steam's volume needs. In the set's own space, the shaft along x.
constexpr float DeckHeight = 9;
constexpr float BalconyHeight = 6;
constexpr float HallEnds = 4;
constexpr float HallBehind = 2;  ///< From the deck's back edge to the hall's back wall.
constexpr float ReheatRadius = 0.45f;

SteamTurbineShape Shape() {
    SteamTurbineShape shape{.deckHeight = DeckHeight};
    shape.highPressure = {5, 1.2f, 0.45f, 0.05f, 0.18f, 8, false};
    shape.intermediateCylinders = 1;
    shape.intermediatePressure = {6, 1.8f, 0.55f, 0.14f, 0.42f, 6, false};
    shape.lowPressureCylinders = 2;
    shape.reheaters = 0;
    return shape;
}

/// The reheat line: from the high-pressure exhaust out through the hall's back wall toward the
/// steam generators, and back from them into the intermediate-pressure cylinder.
Model ReheatLine(const Model& set, float wall) {
    const Vec3 out = set.Find("cold_reheat_out")->pose.position;
    const Vec3 back = set.Find("hot_reheat_in")->pose.position;
    Model line;
    for (const Vec3 end : {out, back})
        line += Pipe({end, {end.x, end.y, wall}}, ReheatRadius, Steam);
    line.Anchor("reheat_line", {out.x, out.y + ReheatRadius, out.z + 0.5f});
    return line;
}

}  // namespace

// The turbine set of a sodium-cooled fast reactor's plant on its deck in the turbine hall, its
// casings cut open at the front, with the reheat line to the steam generators; the generator
// beyond it is left closed.
ORVANTA_MODEL(sf_turbine) {
    const SteamTurbineShape turbine = Shape();
    const float turbineLength = SteamTurbineLength(turbine);
    const Vec2 edges = SteamTurbineDeckEdges(turbine);
    // The generator as its own exhibit shows it, closed.
    TurboGeneratorShape generator = SodiumPlantGenerator();
    generator.deckHeight = DeckHeight;
    generator.deckFront = edges.x;
    generator.deckBack = edges.y;
    generator.cutAway = false;
    const float length = turbineLength + TurboGeneratorLength(generator);
    const float start = -length / 2, back = edges.y + HallBehind;
    Model set = SteamTurbine(turbine);
    set += ReheatLine(set, back + 0.2f);
    set = set.At(start, 0, 0);
    set += TurboGenerator(generator).At(start + turbineLength, 0, 0);
    set += TurbineHallBay({.halfLength = length / 2 + HallEnds,
                           .front = edges.x - 8,
                           .back = back,
                           .basement = -DeckHeight,
                           .operatingFloor = edges.x - 4,
                           .basementWalk = edges.x - 0.8f,
                           .craneX = start + turbineLength + 6,
                           .balcony = BalconyHeight});
    return set;
}

}  // namespace Modeller
