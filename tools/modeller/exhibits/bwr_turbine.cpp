#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/pipe.h"
#include "modeller/kit/regions.h"
#include "modeller/machines/steam_turbine.h"
#include "modeller/machines/turbine_hall_bay.h"
#include "modeller/machines/turbo_generator.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// A boiling-water plant's turbine set: its steam comes straight from the reactor, so concrete
// walls on the deck shield the hall from it, and the bypass can send it past the turbine into
// the condenser. Two double-flow low-pressure cylinders with long last blades follow the
// high-pressure one. In the set's own space, the shaft along x from the front pedestal.
constexpr float DeckHeight = 9;
constexpr float BalconyHeight = 6;
constexpr float HallEnds = 4;
constexpr float Slab = 1.6f;         ///< The deck's thickness.
constexpr float SteamLineY = -2.3f;  ///< Under the deck, over the condensers.
constexpr float SteamLineZ = 3.95f;  ///< Under the valves' down pipes, either side.
constexpr float LineRadius = 0.3f;
constexpr float ShieldThickness = 0.9f, ShieldHeight = 4.2f, ShieldLow = 1.2f;

SteamTurbineShape Shape() {
    SteamTurbineShape shape{.deckHeight = DeckHeight};
    shape.lowPressureCylinders = 2;
    shape.lowPressure = {9, 3.6f, 0.85f, 0.22f, 1.5f, 5, true};
    return shape;
}

/// The valves' x along the high-pressure cylinder: the same rule as the set's own.
std::vector<float> ValveXs(const SteamTurbineShape& s, float highPressureMiddle) {
    std::vector<float> xs;
    const int pairs = s.valvesPerSide;
    for (int pair = 0; pair < pairs; ++pair) {
        xs.push_back(highPressureMiddle +
                     2.4f * (static_cast<float>(pair) - (static_cast<float>(pairs) - 1) / 2));
    }
    return xs;
}

/// The main steam lines from the reactor building, under the deck along both sides, up into the
/// valves; and the bypass from the front line, through its valve, down into the first condenser.
Model SteamLines(const SteamTurbineShape& s, float wallX, float lowStart) {
    const float highPressureMiddle = 2.2f + s.highPressure.length / 2;
    const std::vector<float> xs = ValveXs(s, highPressureMiddle);
    Model lines;
    for (const float side : {-1.0f, 1.0f}) {
        const float z = side * SteamLineZ;
        lines += Pipe({{wallX, SteamLineY, z}, {xs.back(), SteamLineY, z}}, LineRadius, Steam);
        for (const float x : xs) {
            lines += Pipe({{x, SteamLineY, z}, {x, -Slab / 2, z}}, LineRadius * 0.9f, Steam);
        }
    }
    // The bypass runs on from the front line's end to the condenser's top, behind its valve.
    const float z = -SteamLineZ, valveX = (xs.back() + lowStart) / 2 - 0.3f;
    // It drops in front of the exhaust's neck, through the condenser's top.
    const float drop = z - 0.1f;
    lines += Pipe(Rounded({{xs.back(), SteamLineY, z},
                           {lowStart - 0.8f, SteamLineY, z},
                           {lowStart, SteamLineY, drop},
                           {lowStart, -Slab - 1.2f - 0.06f, drop}},
                          0.4f),
                  0.25f, Steam);
    lines += Cylinder(0.5f, 1.2f, DarkPaint).At(valveX, SteamLineY - 0.6f, z);
    lines += Cylinder(0.6f, 0.15f, DarkPaint.Shade(0.8f)).At(valveX, SteamLineY + 0.45f, z);
    lines += Cylinder(0.16f, 0.7f, SafetyYellow).AlongZ().At(valveX, SteamLineY, z - 1.2f);
    lines += Box({0.5f, 0.5f, 0.5f}, SafetyYellow).At(valveX, SteamLineY - 0.25f, z - 1.35f);
    lines.Anchor("bypass", {valveX, SteamLineY, z - 0.5f});
    return lines;
}

/// Concrete walls along the deck's front and back edges. The front one is cut down along the
/// low-pressure cylinders, so that the visitor sees over it and its thickness shows.
Model Shielding(float length, Vec2 edges, float lowStart) {
    const float middle = (length - 0.8f) / 2, wallLength = length + 0.8f;
    Model front = Box({wallLength, ShieldHeight, ShieldThickness}, Concrete)
                      .At(middle, 0, edges.x + ShieldThickness / 2 + 0.01f);
    front = front.Cut(BoxRegion({{lowStart - 0.5f, ShieldLow, edges.x - 1},
                                 {length + 1, ShieldHeight + 1, edges.x + ShieldThickness + 1}}));
    Model shield = front;
    shield += Box({wallLength, ShieldHeight, ShieldThickness}, Concrete)
                  .At(middle, 0, edges.y - ShieldThickness / 2 - 0.01f);
    shield.Anchor("shielding", {lowStart - 2.0f, ShieldHeight, edges.x + ShieldThickness / 2});
    return shield;
}

}  // namespace

// The turbine set of a boiling-water plant on its shielded deck in the turbine hall, its casings
// cut open at the front; the generator beyond it is left closed.
ORVANTA_MODEL(bwr_turbine) {
    const SteamTurbineShape turbine = Shape();
    const float turbineLength = SteamTurbineLength(turbine);
    const Vec2 edges = SteamTurbineDeckEdges(turbine);
    // The generator as its own exhibit shows it, closed.
    const TurboGeneratorShape generator{.coolers = 2,
                                        .exciter = false,
                                        .slipRings = true,
                                        .deckHeight = DeckHeight,
                                        .deckFront = edges.x,
                                        .deckBack = edges.y,
                                        .cutAway = false};
    const float length = turbineLength + TurboGeneratorLength(generator);
    const float start = -length / 2, halfLength = length / 2 + HallEnds;
    const float lowStart = 2.2f + turbine.highPressure.length + 2.2f;
    Model set = SteamTurbine(turbine);
    set += SteamLines(turbine, -halfLength - start - 0.2f, lowStart);
    set += Shielding(turbineLength, edges, lowStart);
    set = set.At(start, 0, 0);
    set += TurboGenerator(generator).At(start + turbineLength, 0, 0);
    set += TurbineHallBay({.halfLength = halfLength,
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
