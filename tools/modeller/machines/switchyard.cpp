#include "modeller/machines/switchyard.h"

#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/lattice.h"
#include "modeller/kit/pipe.h"
#include "modeller/model/palette.h"

namespace Modeller {

namespace {

constexpr float PhaseSpacing = 4.5f;
constexpr float Plinth = 2.5f;  ///< The steel stands that keep live parts above people's heads.
constexpr Material Conductor = Metal(0xc9ccc8);

/// A post insulator of grey porcelain on a steel stand, its top at the given height.
Model PostInsulator(float top) {
    constexpr int Sides = 10;
    const float porcelain = top - Plinth;
    Model post = Box({0.3f, Plinth, 0.3f}, Steel);
    post += Lathe({{0, 0}, {0.18f, 0}, {0.18f, porcelain}, {0, porcelain}}, Porcelain, Sides)
                .At(0, Plinth, 0);
    return post;
}

/// A live-tank circuit breaker: an insulator column carrying the interrupter, its mechanism box
/// at the foot.
Model Breaker(float top) {
    constexpr int Sides = 12;
    Model breaker = PostInsulator(top - 1.6f);
    breaker += Lathe({{0, 0}, {0.32f, 0}, {0.32f, 1.6f}, {0, 1.6f}}, Porcelain.Shade(1.1f), Sides)
                   .At(0, top - 1.6f, 0);
    breaker += Box({0.8f, 1.0f, 0.6f}, GreyPaint).At(0, 0.3f, -0.45f);
    return breaker;
}

/// A portal of two lattice legs and a lattice beam, across x, as wide as a bay. The table shows
/// plain members in place of the lattices.
Model Gantry(float width, float height) {
    LatticeShape leg;
    leg.height = height;
    leg.bottomWidth = 1.6f;
    leg.topWidth = 1.0f;
    leg.bays = 6;
    leg.member = 0.14f;
    Model gantry;
    for (const float side : {-0.5f, 0.5f}) gantry += Lattice(leg, Steel).At(side * width, 0, 0);
    LatticeShape beam = leg;
    beam.height = width - 1.0f;
    beam.bottomWidth = beam.topWidth = 1.0f;
    beam.bays = 6;
    gantry += Lattice(beam, Steel).TurnZ(-90).At(-width / 2 + 0.5f, height - 0.5f, 0);
    Model plain;
    for (const float side : {-0.5f, 0.5f})
        plain += Box({1.2f, height, 1.2f}, Steel).At(side * width, 0, 0);
    plain += Box({width, 1.0f, 1.0f}, Steel).At(0, height - 1.0f, 0);
    return gantry.As(Detail) + plain.As(TableOnly);
}

/// Where phase -1, 0 or 1's busbar runs, in front of the bays.
float BusbarZ(int phase) { return -2.0f + 1.2f * static_cast<float>(phase); }

Model Bay(const SwitchyardShape& s) {
    Model bay = Gantry(s.bayWidth, s.gantryHeight).At(0, 0, s.depth);
    const float equipmentTop = s.busbarHeight - 2.5f;
    for (int phase = -1; phase <= 1; ++phase) {
        const float x = PhaseSpacing * static_cast<float>(phase);
        Model column = Breaker(equipmentTop).At(x, 0, s.depth * 0.55f);
        column += PostInsulator(equipmentTop).At(x, 0, s.depth * 0.3f);
        column += PostInsulator(equipmentTop).At(x, 0, s.depth * 0.8f);
        // The phase's conductor runs from the busbar over the equipment to the gantry's beam,
        // where the line is strung off.
        const std::vector<Vec3> wire{{x, s.busbarHeight, BusbarZ(phase)},
                                     {x, equipmentTop + 0.1f, s.depth * 0.3f},
                                     {x, equipmentTop + 0.1f, s.depth * 0.8f},
                                     {x, s.gantryHeight - 1.0f, s.depth}};
        column += Pipe(wire, 0.06f, Conductor, 6).As(Detail | NoCollision);
        bay += column;
    }
    return bay;
}

}  // namespace

Model Switchyard(const SwitchyardShape& s) {
    Model yard = Box({s.bayWidth * static_cast<float>(s.bays) + 10, 0.1f, s.depth + 14}, Gravel)
                     .At(0, 0, s.depth / 2);
    const float first = -s.bayWidth * static_cast<float>(s.bays - 1) / 2;
    for (int i = 0; i < s.bays; ++i)
        yard += Bay(s).At(first + s.bayWidth * static_cast<float>(i), 0.1f, 0);
    // The busbars: three tubes along x on post insulators, which every bay taps off.
    const float length = s.bayWidth * static_cast<float>(s.bays);
    for (int phase = -1; phase <= 1; ++phase) {
        const float z = BusbarZ(phase);
        yard += Lathe({{0, 0}, {0.12f, 0}, {0.12f, length}, {0, length}}, Conductor, 8)
                    .TurnZ(-90)
                    .At(-length / 2, s.busbarHeight, z);
        for (int post = 0; post <= s.bays; ++post) {
            const float x = -length / 2 + s.bayWidth * static_cast<float>(post);
            yard += PostInsulator(s.busbarHeight - 0.1f).At(x, 0.1f, z);
        }
    }
    yard.Anchor("switchyard", {first, s.busbarHeight - 3.0f, s.depth * 0.55f - 0.4f});
    yard.Anchor("line_end", {first, s.gantryHeight, s.depth});
    return yard;
}

}  // namespace Modeller
