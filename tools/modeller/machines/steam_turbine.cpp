#include "modeller/machines/steam_turbine.h"

#include <cmath>

#include "modeller/kit/arrays.h"
#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/pipe.h"
#include "modeller/kit/pressure_shell.h"
#include "modeller/kit/regions.h"
#include "modeller/kit/surface.h"
#include "modeller/machines/turbine_blading.h"
#include "modeller/model/palette.h"

namespace Modeller {

namespace {

constexpr Material CasingPaint = Paint(0x6f8f9c);
constexpr Material ValvePaint = Paint(0x58707c);
constexpr float PedestalLength = 2.2f;
constexpr float ShaftRadius = 0.32f;
constexpr float BoreRadius = ShaftRadius + 0.06f;
constexpr float CasingWall = 0.12f;
constexpr float Slab = 1.6f;           ///< The deck's thickness.
constexpr float PipeRadius = 0.45f;    ///< Of the crossover and reheat lines.
constexpr float CrossoverBack = 0.8f;  ///< Pipes enter the casings' tops this far behind the axis.
constexpr float CutOffAxis = 0.03f;    ///< Keeps the cut's planes off the seams about the axis.
constexpr float ReheaterRadius = 1.5f;
constexpr float ReheaterGap = 3.0f;  ///< Between a low-pressure casing and the reheaters.

enum class Stage : std::uint8_t { High, Intermediate, Low };

struct Section {
    const TurbineCylinderShape* shape;
    Stage stage;
    float start;  ///< The casing's front (-x) end.
};

std::vector<Section> Layout(const SteamTurbineShape& s) {
    std::vector<Section> cylinders;
    float x = PedestalLength;
    const auto add = [&](const TurbineCylinderShape& shape, Stage stage, int count) {
        for (int i = 0; i < count; ++i) {
            cylinders.push_back({&shape, stage, x});
            x += shape.length + PedestalLength;
        }
    };
    add(s.highPressure, Stage::High, 1);
    add(s.intermediatePressure, Stage::Intermediate, s.intermediateCylinders);
    add(s.lowPressure, Stage::Low, s.lowPressureCylinders);
    return cylinders;
}

float Middle(const Section& c) { return c.start + c.shape->length / 2; }

/// Where each flow of a cylinder runs: from its inlet to its exhaust, along x.
std::vector<std::pair<float, float>> Flows(const Section& c) {
    const float inletGap = 0.5f, endGap = CasingWall + 0.25f;
    const float length = c.shape->length;
    if (c.shape->doubleFlow) {
        const float middle = Middle(c);
        return {{middle - inletGap, c.start + endGap},
                {middle + inletGap, c.start + length - endGap}};
    }
    return {{c.start + endGap + inletGap, c.start + length - endGap}};
}

/// The blading of each of a cylinder's flows.
std::vector<StageRows> Blading(const Section& c) {
    const TurbineCylinderShape& shape = *c.shape;
    std::vector<StageRows> flows;
    for (const auto& [inlet, exhaust] : Flows(c)) {
        flows.push_back({.inlet = inlet,
                         .exhaust = exhaust,
                         .stages = shape.stages,
                         .drumRadius = shape.drumRadius,
                         .firstBlade = shape.firstBlade,
                         .lastBlade = shape.lastBlade});
    }
    return flows;
}

/// The casing's exhaust ends, where the steam leaves it, along x.
std::vector<float> Exhausts(const Section& c) {
    std::vector<float> ends;
    for (const auto& flow : Flows(c))
        ends.push_back(flow.second + (flow.second > flow.first ? -0.4f : 0.4f));
    return ends;
}

/// A hollow casing about the x axis from 0 to its length, with bores for the shaft at both ends.
Model CasingShell(const TurbineCylinderShape& shape) {
    return HollowDrum(shape.casingRadius, shape.length, CasingWall, BoreRadius, 0.1f, CasingPaint,
                      64)
        .TurnZ(-90);
}

/// The rotor's part within one cylinder: the drum, and a disc of blades for each stage.
Model CylinderRotor(const Section& c, float axis) {
    const TurbineCylinderShape& shape = *c.shape;
    const float drumStart = c.start + CasingWall + 0.08f;
    const float drumLength = shape.length - 2 * (CasingWall + 0.08f);
    Model rotor =
        Cylinder(shape.drumRadius, drumLength, DarkSteel).TurnZ(-90).At(drumStart, axis, 0);
    for (const StageRows& rows : Blading(c)) rotor += MovingBladeRows(rows).At(0, axis, 0);
    return rotor;
}

/// What stands still in one cylinder: the casing with its split flange, and the fixed vanes
/// held in it ahead of each row of blades.
Model CylinderCasing(const Section& c, float axis) {
    const TurbineCylinderShape& shape = *c.shape;
    Model casing = CasingShell(shape).At(c.start, axis, 0);
    for (const float side : {-1.0f, 1.0f}) {
        casing += Box({shape.length - 0.2f, 0.36f, 0.3f}, CasingPaint.Shade(0.9f))
                      .At(Middle(c), axis - 0.18f, side * (shape.casingRadius + 0.05f));
    }
    for (const StageRows& rows : Blading(c))
        casing += FixedVaneRows(rows, shape.casingRadius - CasingWall / 2).At(0, axis, 0);
    return casing;
}

/// The low-pressure exhaust hood under the casing's lower half, and its neck down through the deck
/// into the condenser, as four thin walls.
Model ExhaustHood(const Section& c, float axis, float condenserTop) {
    const float r = c.shape->casingRadius, l = c.shape->length, t = 0.1f;
    const float height = axis - condenserTop + 0.06f;
    Model hood;
    for (const float side : {-1.0f, 1.0f}) {
        hood += Box({l + 0.2f, height, t + 0.08f}, CasingPaint)
                    .At(Middle(c), condenserTop - 0.06f, side * (r + 0.01f));
    }
    // Ribs stiffen the long walls against the vacuum inside, from the deck up to the split.
    constexpr float RibPitch = 1.6f;
    const int ribs = std::max(static_cast<int>(l / RibPitch), 2);
    for (const float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < ribs; ++i) {
            const float x = c.start + l * (static_cast<float>(i) + 0.5f) / static_cast<float>(ribs);
            hood += Box({0.16f, axis - 0.2f + 0.02f, 0.2f}, CasingPaint.Shade(0.92f))
                        .At(x, -0.02f, side * (r + 0.19f));
        }
    }
    // The end walls stop short of the shaft, which the shell's own end walls close around.
    const float endHeight = axis - BoreRadius - 0.3f - condenserTop + 0.06f;
    for (const float x : {c.start - 0.06f, c.start + l + 0.06f})
        hood += Box({0.1f, endHeight, 2 * r + 0.1f}, CasingPaint).At(x, condenserTop - 0.06f, 0);
    return hood;
}

/// A bearing pedestal between two casings: a block on the deck with a bearing housing at each
/// end and, between them, the coupling's flanges on the shaft.
Model Pedestal(float x, float axis) {
    Model pedestal = Box({PedestalLength - 0.2f, axis - 0.8f, 2.2f}, CasingPaint.Shade(0.8f))
                         .At(x + PedestalLength / 2, 0, 0);
    for (const float at : {x + 0.15f, x + PedestalLength - 0.75f}) {
        pedestal += Tube(0.72f, ShaftRadius + 0.03f, 0.6f, DarkPaint).TurnZ(-90).At(at, axis, 0);
    }
    return pedestal;
}

/// The front standard ahead of the high-pressure cylinder, which holds the thrust bearing and the
/// governor, the shaft's front end hidden in it.
Model FrontStandard(float axis) {
    Model front = Box({PedestalLength - 0.2f, axis - 0.8f, 2.4f}, CasingPaint.Shade(0.8f))
                      .At(PedestalLength / 2, 0, 0);
    front += Box({PedestalLength - 0.6f, 1.7f, 2.0f}, CasingPaint)
                 .At(PedestalLength / 2 - 0.1f, axis - 0.85f, 0);
    front += Tube(0.72f, ShaftRadius + 0.03f, 0.5f, DarkPaint)
                 .TurnZ(-90)
                 .At(PedestalLength - 0.65f, axis, 0);
    return front;
}

/// A stop valve and its control valve on each side of the high-pressure cylinder, each a body
/// on a stand with its actuator on top, piped into the casing below the split.
Model Valves(const SteamTurbineShape& s, const Section& hp, float axis) {
    const float r = hp.shape->casingRadius;
    const float valveZ = r + 2.0f, pipeY = axis - 1.0f;
    const float intoWall = std::sqrt(std::max(r * r - 1.0f, 0.1f)) - CasingWall / 2;
    Model valves;
    const int pairs = std::max(s.valvesPerSide, 1);
    for (const float side : {-1.0f, 1.0f}) {
        for (int pair = 0; pair < pairs; ++pair) {
            const float x = Middle(hp) +
                            2.4f * (static_cast<float>(pair) - (static_cast<float>(pairs) - 1) / 2);
            for (const float offset : {-0.55f, 0.55f}) {
                const float z = side * valveZ + side * offset;
                valves += Box({1.0f, pipeY - 0.5f, 1.0f}, DarkPaint).At(x, 0, z);
                valves += Cylinder(0.55f, 1.4f, ValvePaint).At(x, pipeY - 0.6f, z);
                valves += Cylinder(0.65f, 0.2f, ValvePaint.Shade(0.8f)).At(x, pipeY + 0.8f, z);
                valves += Cylinder(0.22f, 1.2f, SafetyYellow).At(x, pipeY + 1.0f, z);
                valves += Box({0.6f, 0.4f, 0.6f}, SafetyYellow).At(x, pipeY + 2.2f, z);
            }
            // From the stop valve on the outside through the control valve into the casing.
            valves += Pipe({{x, pipeY, side * (valveZ + 0.55f)}, {x, pipeY, side * intoWall}},
                           0.25f, Steam);
            valves += Pipe({{x, pipeY - 0.3f, side * (valveZ + 0.55f)},
                            {x, -Slab / 2, side * (valveZ + 0.55f)}},
                           0.3f, Steam);
        }
    }
    const float firstX = Middle(hp) - 2.4f * (static_cast<float>(pairs) - 1) / 2;
    valves.Anchor("valves", {firstX, pipeY + 0.3f, -valveZ - 1.1f}, 180);
    valves.Anchor("main_steam_in", {firstX, -Slab / 2, -valveZ - 0.55f});
    return valves;
}

/// A condenser under a low-pressure cylinder: a steel shell whose front is cut open on its tube
/// bundles, the condensate in its hotwell, and the cooling water's boxes and pipes at its ends.
Model Condenser(const Section& c, float top, float floor) {
    const float length = c.shape->length + 1.0f, depth = 2 * c.shape->casingRadius + 1.6f;
    const float bottom = floor + 0.6f, height = top - bottom, t = 0.12f;
    const float x = Middle(c);
    Model shell;
    shell += Box({length, t, depth}, GreyPaint).At(x, bottom, 0);
    // The top is open under the exhaust's neck, which stands on its rim.
    const float r = c.shape->casingRadius, rim = (depth / 2 - r);
    for (const float side : {-1.0f, 1.0f}) {
        shell += Box({length, t, rim}, GreyPaint).At(x, top - t, side * (r + rim / 2));
        shell += Box({0.5f, t, 2 * r}, GreyPaint).At(x + side * (length / 2 - 0.25f), top - t, 0);
    }
    for (const float side : {-1.0f, 1.0f}) {
        shell += Box({length, height, t}, GreyPaint).At(x, bottom, side * (depth / 2 - t / 2));
        shell += Box({t, height, depth}, GreyPaint).At(x + side * (length / 2 - t / 2), bottom, 0);
    }
    const Bounds window{{x - length / 2 + 0.8f, bottom + 0.5f, -depth},
                        {x + length / 2 - 0.8f, top - 0.5f, -depth / 2 + 0.5f}};
    Model condenser = shell.Cut(BoxRegion(window));
    // Feet under the shell.
    for (const float side : {-1.0f, 1.0f})
        condenser +=
            Box({length - 1, 0.6f, 0.5f}, DarkPaint).At(x, floor, side * (depth / 2 - 0.6f));
    // Two bundles of tubes run between the tube plates at the ends; cold water flows in them.
    const int columns = 7, rows = 6;
    const float tubeLength = length - 2 * t + 0.02f, spacing = 0.32f;
    const Model tube = Cylinder(0.07f, tubeLength, ColdWater, 0, 6).TurnZ(-90);
    Model bundle = Row(Row(tube, columns, {0, 0, spacing}), rows, {0, spacing, 0});
    for (const float side : {-1.0f, 1.0f}) {
        const float zFirst = side * 0.45f + (side < 0 ? -spacing * (columns - 1) : 0);
        condenser += bundle.At(x - tubeLength / 2, bottom + 1.0f, zFirst);
    }
    // The condensate collects in the hotwell at the bottom.
    condenser += Box({length - 2 * t - 0.02f, 0.4f, depth - 2 * t - 0.02f}, ColdWater, 0.02f)
                     .At(x, bottom + t, 0);
    // Water boxes at both ends, with the cooling water's pipes down into the floor.
    for (const float side : {-1.0f, 1.0f}) {
        const float endX = x + side * (length / 2 + 0.3f);
        condenser += Box({0.6f, height - 1.0f, depth - 1.0f}, BluePaint).At(endX, bottom + 0.5f, 0);
        condenser += Pipe({{endX + side * 0.2f, bottom + 1.5f, -depth / 4},
                           {endX + side * 1.4f, bottom + 1.5f, -depth / 4},
                           {endX + side * 1.4f, floor - 0.2f, -depth / 4}},
                          0.4f, ColdWater);
    }
    return condenser;
}

/// The foundation deck: a slab with an opening under each low-pressure exhaust, on two rows of
/// columns that stand on the basement floor.
Model Deck(const SteamTurbineShape& s, const std::vector<Section>& cylinders, float back) {
    const float length = SteamTurbineLength(s) + 0.8f, front = SteamTurbineDeckEdges(s).x;
    const float depth = back - front, middleZ = (front + back) / 2;
    const float xStart = -0.8f;
    Model deck;
    // Slab between and around the openings, with no faces in common.
    float x = xStart;
    for (const Section& c : cylinders) {
        if (c.stage != Stage::Low) continue;
        const float open = c.start + 0.05f, close = c.start + c.shape->length - 0.05f;
        deck += Box({open - x, Slab, depth}, Concrete).At((x + open) / 2, -Slab, middleZ);
        const float r = c.shape->casingRadius - 0.02f;
        deck += Box({close - open, Slab, -r - front}, Concrete)
                    .At((open + close) / 2, -Slab, (front - r) / 2);
        deck += Box({close - open, Slab, back - r}, Concrete)
                    .At((open + close) / 2, -Slab, (back + r) / 2);
        x = close;
    }
    deck += Box({xStart + length - x, Slab, depth}, Concrete)
                .At((x + xStart + length) / 2, -Slab, middleZ);
    // Columns under the pedestals, front and back.
    const float columnHeight = s.deckHeight - Slab;
    for (float cx = 0.3f; cx < length - 1;
         cx += (cylinders.back().shape->length + PedestalLength) / 2) {
        for (const float z : {front + 0.8f, back - 0.8f})
            deck += Box({1.2f, columnHeight, 1.2f}, Concrete).At(cx, -s.deckHeight, z);
    }
    deck.Anchor("foundation", {xStart + 0.6f, -Slab / 2, front}, 180);
    return deck;
}

/// Horizontal moisture separator-reheaters on saddles behind the set, each lying along x.
Model Reheaters(const SteamTurbineShape& s, const std::vector<Section>& lows, float z,
                std::vector<std::pair<float, float>>& spans) {
    Model reheaters;
    const float from = lows.front().start, to = lows.back().start + lows.back().shape->length;
    const float span = (to - from) / static_cast<float>(s.reheaters);
    const float y = ReheaterRadius + 1.2f;
    for (int i = 0; i < s.reheaters; ++i) {
        const float start = from + span * static_cast<float>(i) + 0.4f, length = span - 0.8f;
        reheaters += PressureShell(ReheaterRadius, 0.06f, length, 0.8f, WhitePaint.Shade(0.92f))
                         .TurnZ(-90)
                         .At(start, y, z);
        for (const float at : {start + length * 0.2f, start + length * 0.8f})
            reheaters += Box({0.6f, y - ReheaterRadius + 0.5f, 2.0f}, DarkPaint).At(at, 0, z);
        spans.emplace_back(start, start + length);
    }
    reheaters.Anchor("reheater", {from + span / 2, y + ReheaterRadius, z - 0.3f});
    return reheaters;
}

/// Where a pipe meets a casing's top, this far behind the axis, within the casing's wall.
Vec3 TopEntry(const Section& c, float x, float axis) {
    const float r = c.shape->casingRadius - CasingWall / 2;
    return {x, axis + std::sqrt(r * r - CrossoverBack * CrossoverBack), CrossoverBack};
}

/// The steam's way between the cylinders: through the reheaters when there are some, else out
/// through the reheat line and back when there are intermediate cylinders; and then over the top
/// into each low-pressure cylinder.
Model Crossovers(const SteamTurbineShape& s, const std::vector<Section>& cylinders, float axis,
                 float back, float reheaterZ, const std::vector<std::pair<float, float>>& spans) {
    std::vector<Section> lows, feeders;
    for (const Section& c : cylinders) (c.stage == Stage::Low ? lows : feeders).push_back(c);
    const float header = axis + s.lowPressure.casingRadius + 1.6f, upper = header + 1.6f;
    const float reheaterTop = 2 * ReheaterRadius + 1.2f - 0.03f;
    Model lines;
    const auto line = [&](const std::vector<Vec3>& path, float radius = PipeRadius) {
        lines += Pipe(Rounded(path, 1.2f), radius, Steam);
    };
    const Section& hp = feeders.front();
    if (s.reheaters > 0) {
        // Each exhaust of the cylinders ahead of the low-pressure ones goes up and over to a
        // reheater, high above the lines that leave the reheaters for the low-pressure cylinders.
        int exhaust = 0;
        for (const float x : Exhausts(feeders.back())) {
            const auto& span = spans[static_cast<std::size_t>(exhaust % s.reheaters)];
            // A second exhaust into the same reheater comes in beside the first.
            const int earlier = exhaust / s.reheaters;
            const float inlet = span.first + 1.0f + 1.2f * static_cast<float>(earlier);
            line({TopEntry(feeders.back(), x, axis),
                  {x, upper, CrossoverBack},
                  {x, upper, reheaterZ},
                  {inlet, upper, reheaterZ},
                  {inlet, reheaterTop, reheaterZ}});
            ++exhaust;
        }
        for (std::size_t k = 0; k < lows.size(); ++k) {
            const auto& span = spans[k * spans.size() / lows.size()];
            const float x = Middle(lows[k]);
            const float outlet = std::clamp(x, span.first + 2.5f, span.second - 1.0f);
            line({{outlet, reheaterTop, reheaterZ},
                  {outlet, header, reheaterZ},
                  {x, header, CrossoverBack},
                  TopEntry(lows[k], x, axis)});
        }
        lines.Anchor("crossover", {Middle(lows.front()), header + PipeRadius, CrossoverBack});
        return lines;
    }
    if (s.intermediateCylinders > 0) {
        // Out to the reheater in the steam generator, and back into the first intermediate cylinder
        // from behind, below its split.
        for (const float x : Exhausts(hp)) {
            line({TopEntry(hp, x, axis), {x, upper, CrossoverBack}, {x, upper, back}});
            lines.Anchor("cold_reheat_out", {x, upper, back});
        }
        const Section& ip = feeders[1];
        const float x = Flows(ip).front().first, y = axis - 1.0f;
        const float r = ip.shape->casingRadius;
        line({{x, y, back}, {x, y, std::sqrt(r * r - 1.0f) - CasingWall / 2}});
        lines.Anchor("hot_reheat_in", {x, y, back});
    }
    // A header over the set, fed by the last cylinder's exhausts, with a drop into each
    // low-pressure cylinder; the joints' pipes are a little thinner, to sit within the header.
    const std::vector<float> exhausts = Exhausts(feeders.back());
    const float first = exhausts.front(), last = Middle(lows.back());
    line({TopEntry(feeders.back(), first, axis),
          {first, header, CrossoverBack},
          {last, header, CrossoverBack},
          TopEntry(lows.back(), last, axis)});
    constexpr float Joint = PipeRadius * 0.85f;
    for (std::size_t i = 1; i < exhausts.size(); ++i)
        line({TopEntry(feeders.back(), exhausts[i], axis), {exhausts[i], header, CrossoverBack}},
             Joint);
    for (std::size_t k = 0; k + 1 < lows.size(); ++k) {
        const float x = Middle(lows[k]);
        line({{x, header, CrossoverBack}, TopEntry(lows[k], x, axis)}, Joint);
    }
    lines.Anchor("crossover", {Middle(lows.front()), header + PipeRadius, CrossoverBack});
    return lines;
}

}  // namespace

float SteamTurbineLength(const SteamTurbineShape& shape) {
    float length = PedestalLength;
    length += shape.highPressure.length + PedestalLength;
    length += static_cast<float>(shape.intermediateCylinders) *
              (shape.intermediatePressure.length + PedestalLength);
    length += static_cast<float>(shape.lowPressureCylinders) *
              (shape.lowPressure.length + PedestalLength);
    return length;
}

Vec2 SteamTurbineDeckEdges(const SteamTurbineShape& s) {
    const float lowRadius = s.lowPressure.casingRadius;
    const float back =
        s.reheaters > 0 ? lowRadius + ReheaterGap + 2 * ReheaterRadius + 1.5f : lowRadius + 2.5f;
    return {-(lowRadius + 2.5f), back};
}

Model SteamTurbine(const SteamTurbineShape& s) {
    const float axis = s.axisHeight, length = SteamTurbineLength(s);
    const std::vector<Section> cylinders = Layout(s);
    std::vector<Section> lows;
    for (const Section& c : cylinders) {
        if (c.stage == Stage::Low) lows.push_back(c);
    }
    const float lowRadius = s.lowPressure.casingRadius;
    const float reheaterZ = lowRadius + ReheaterGap + ReheaterRadius;
    const float back = SteamTurbineDeckEdges(s).y;

    // The rotor: one shaft through every cylinder, coupled between them, with all the blades.
    Model rotor = Cylinder(ShaftRadius, length - 1.0f, Steel).TurnZ(-90).At(1.0f, axis, 0);
    Model casings, still = FrontStandard(axis);
    for (const Section& c : cylinders) {
        rotor += CylinderRotor(c, axis);
        casings += CylinderCasing(c, axis);
        const float pedestal = c.start + c.shape->length;
        still += Pedestal(pedestal, axis);
        const bool last = pedestal + PedestalLength >= length - 0.01f;
        const float coupling = last ? length - 0.12f : pedestal + PedestalLength / 2 - 0.15f;
        rotor += Cylinder(0.6f, last ? 0.12f : 0.3f, Steel).TurnZ(-90).At(coupling, axis, 0);
    }
    if (s.cutAway) {
        Region front = HalfSpace({0, axis + CutOffAxis, 0}, {0, 1, 0});
        const Region ahead = HalfSpace({0, 0, -CutOffAxis}, {0, 0, -1});
        front.insert(front.end(), ahead.begin(), ahead.end());
        casings = casings.Cut(front);
    }
    Model turbine = rotor.Moving("turbine_rotor", {0, axis, 0}) + casings + still;

    const float condenserTop = -Slab - 1.2f;
    for (const Section& c : lows) {
        turbine += ExhaustHood(c, axis, condenserTop);
        turbine += Condenser(c, condenserTop, -s.deckHeight);
    }
    turbine += Valves(s, cylinders.front(), axis);
    std::vector<std::pair<float, float>> spans;
    if (s.reheaters > 0) turbine += Reheaters(s, lows, reheaterZ, spans);
    turbine += Crossovers(s, cylinders, axis, back, reheaterZ, spans);
    turbine += Deck(s, cylinders, back);

    // Anchors on the parts' fronts, below the cut, and on the blading that it opens.
    const Section& hp = cylinders.front();
    turbine.Anchor("high_pressure", {Middle(hp), axis - 0.6f, -hp.shape->casingRadius - 0.1f});
    for (const Section& c : cylinders) {
        if (c.stage == Stage::Intermediate && !turbine.Find("intermediate_pressure")) {
            turbine.Anchor("intermediate_pressure",
                           {Middle(c), axis - 0.6f, -c.shape->casingRadius - 0.1f});
        }
    }
    const Section& lp = lows.front();
    turbine.Anchor("low_pressure",
                   {Middle(lp) - lp.shape->length / 4, axis - 1.2f, -lowRadius - 0.12f});
    const TurbineCylinderShape& shape = *lp.shape;
    const auto flow = Flows(lp).back();
    const float pitch = (flow.second - flow.first) / static_cast<float>(shape.stages);
    const float tip = shape.drumRadius + shape.lastBlade;
    turbine.Anchor("blades", {flow.second - pitch * 0.25f, axis + tip * 0.7f, -tip * 0.7f});
    const float vaneX = flow.first + pitch * 1.25f;
    turbine.Anchor("fixed_vanes", {vaneX, axis + shape.drumRadius + 0.3f, 0.3f});
    const float bearingX = hp.start + hp.shape->length + 0.45f;
    turbine.Anchor("bearing", {bearingX, axis, -0.72f});
    // On the shell's front, beside the window cut into it, half way up.
    const float condenserBottom = -s.deckHeight + 0.6f;
    turbine.Anchor("condenser", {Middle(lp) - shape.length / 2 - 0.1f,
                                 (condenserTop + condenserBottom) / 2, -lowRadius - 0.8f});
    turbine.Anchor("shaft_end", {length, axis, 0});
    return turbine;
}

}  // namespace Modeller
