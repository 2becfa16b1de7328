#include "modeller/machines/turbo_generator.h"

#include <cmath>

#include "modeller/kit/arrays.h"
#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/pipe.h"
#include "modeller/kit/regions.h"
#include "modeller/machines/turbine_blading.h"
#include "modeller/model/palette.h"

namespace Modeller {

namespace {

constexpr Material FramePaint = Paint(0x5f7f70);
/// The core is a stack of thin iron sheets: a cut through it shows the iron, not a signal colour.
constexpr Material CoreIron = Metal(0x59636d).Solid();
constexpr float ShaftRadius = 0.3f;
constexpr float BoreClearance = 0.06f;  ///< Between the shaft and the holes it passes.
constexpr float FrameWall = 0.08f;
constexpr float PedestalLength = 1.6f;
constexpr float FrameStart = 2.1f;  ///< The frame's drive end, past the coupling and pedestal.
constexpr float ExciterLength = 2.4f, ExciterRadius = 1.0f;
constexpr float SlipRingsLength = 1.4f;
constexpr float EndWinding = 1.0f;  ///< How far the end windings reach out of the core.
constexpr float Slab = 1.6f;
constexpr float CutOffAxis = 0.03f;
constexpr float TerminalsIn = 3.2f;  ///< From the frame's far end to the terminals' middle.

float FrameEnd(const TurboGeneratorShape& s) { return FrameStart + s.frameLength; }
float ExciterStart(const TurboGeneratorShape& s) { return FrameEnd(s) + PedestalLength + 0.4f; }
float SlipRingsStart(const TurboGeneratorShape& s) {
    return s.exciter ? ExciterStart(s) + ExciterLength + 0.3f : FrameEnd(s) + PedestalLength + 0.4f;
}

/// A hollow drum about the x axis from 0 to `length`, closed at both ends round the shaft.
Model Shell(float radius, float length, Material material) {
    return HollowDrum(radius, length, FrameWall, ShaftRadius + BoreClearance, 0.08f, material, 64)
        .TurnZ(-90);
}

/// A block along x from 0 to `length` that fills from a drum of `radius` about the x axis to the
/// flat y = `flat`, over z from `nearZ` to `farZ`: a foot, a box under a frame, a cooler's seat.
Model Cradle(float radius, float nearZ, float farZ, float flat, float length, Material material) {
    const float sign = flat < 0 ? -1.0f : 1.0f;
    constexpr int Steps = 8;
    std::vector<Vec2> outline;
    // The outline's x is the world's -z, which turning it about y brings back.
    for (int i = 0; i <= Steps; ++i) {
        const float z = nearZ + (farZ - nearZ) * static_cast<float>(i) / Steps;
        outline.push_back({-z, sign * std::sqrt(radius * radius - z * z)});
    }
    outline.push_back({-farZ, flat});
    outline.push_back({-nearZ, flat});
    return Extrude(outline, length, material, 0.02f).TurnY(90);
}

/// A bearing pedestal: a block with the bearing's housing on top, lined with the white metal
/// that the shaft runs on, on its film of oil.
Model Pedestal(float x, float axis) {
    constexpr float Liner = 0.05f;
    Model pedestal = Box({PedestalLength - 0.2f, axis - 0.8f, 2.0f}, FramePaint.Shade(0.75f))
                         .At(x + PedestalLength / 2, 0, 0);
    pedestal += Tube(0.7f, ShaftRadius + 0.03f + Liner, 0.6f, DarkPaint, 0.01f)
                    .TurnZ(-90)
                    .At(x + 0.5f, axis, 0);
    pedestal +=
        Tube(ShaftRadius + 0.03f + Liner + 0.005f, ShaftRadius + 0.03f, 0.56f, Stainless, 0.005f)
            .TurnZ(-90)
            .At(x + 0.52f, axis, 0);
    return pedestal;
}

/// The stator: the core in packets with ventilation gaps, held by the frame's ring plates; the
/// winding's bars in slots at the bore, and the end windings that join them beyond the core.
Model Stator(const TurboGeneratorShape& s, float axis) {
    const float start = (FrameStart + FrameEnd(s)) / 2 - s.coreLength / 2;
    constexpr float Gap = 0.06f, Plate = 0.03f;
    const int packets = std::max(static_cast<int>(s.coreLength / 0.6f), 2);
    const float packet =
        (s.coreLength - Gap * static_cast<float>(packets - 1)) / static_cast<float>(packets);
    Model stator;
    for (int i = 0; i < packets; ++i) {
        const float x = start + (packet + Gap) * static_cast<float>(i);
        stator +=
            Tube(s.coreRadius, s.boreRadius, packet, CoreIron, 0.01f, 72).TurnZ(-90).At(x, axis, 0);
        if (i % 2 == 1 && i + 1 < packets) {
            stator += Tube(s.frameRadius - FrameWall / 2, s.coreRadius - 0.1f, Plate,
                           FramePaint.Shade(0.85f), 0.005f, 64)
                          .TurnZ(-90)
                          .At(x + packet + (Gap - Plate) / 2, axis, 0);
        }
    }
    // Bars in the slots, a little into the core from the bore.
    constexpr int Bars = 36;
    const float barLength = s.coreLength + 0.1f;
    const Model bar = Box({barLength, 0.12f, 0.07f}, Copper, 0.01f).At(0, s.boreRadius + 0.04f, 0);
    for (int i = 0; i < Bars; ++i) {
        stator +=
            bar.TurnX(360.0f * static_cast<float>(i) / Bars).At(start + s.coreLength / 2, axis, 0);
    }
    // The end windings flare out from the bore like baskets, one at each end of the core.
    const float inner = s.boreRadius + 0.04f, outer = s.coreRadius - 0.35f;
    const Model basket = Lathe({{inner, -0.02f},
                                {inner + 0.14f, -0.02f},
                                {outer + 0.14f, EndWinding},
                                {outer, EndWinding},
                                {inner, -0.02f}},
                               Copper, 64);
    stator += basket.TurnZ(-90).At(start + s.coreLength, axis, 0);
    stator += basket.TurnZ(90).At(start, axis, 0);
    return stator;
}

/// The rotor's body with the retaining rings over its winding's ends and a fan beyond each.
Model RotorBody(const TurboGeneratorShape& s, float axis) {
    const float middle = (FrameStart + FrameEnd(s)) / 2, length = s.coreLength + 0.3f;
    Model rotor =
        Cylinder(s.rotorRadius, length, DarkSteel).TurnZ(-90).At(middle - length / 2, axis, 0);
    const float ringRadius = std::min(s.rotorRadius + 0.04f, s.boreRadius - 0.03f);
    for (const float side : {-1.0f, 1.0f}) {
        const float end = middle + side * length / 2;
        rotor += Cylinder(ringRadius, 0.55f, Stainless)
                     .TurnZ(-90)
                     .At(side > 0 ? end - 0.45f : end - 0.1f, axis, 0);
        const float fanX = end + side * 0.45f;
        rotor += BladeRing(ShaftRadius + 0.05f, s.boreRadius - 0.04f, 0.14f, 24, 30, 45, Steel)
                     .At(fanX, axis, 0);
        rotor += Cylinder(ShaftRadius + 0.12f, 0.2f, Steel).TurnZ(-90).At(fanX - 0.1f, axis, 0);
    }
    return rotor;
}

/// What of a part turns with the rotor, and what stands still round it.
struct Parts {
    Model turning, still;
};

/// The brushless exciter: an armature and a rectifier wheel on the shaft, in a housing of its own
/// with the field's stator ring.

Parts BrushlessExciter(const TurboGeneratorShape& s, float axis) {
    const float x = ExciterStart(s);
    Parts exciter;
    exciter.turning = Cylinder(0.5f, 1.0f, DarkSteel).TurnZ(-90).At(x + 0.5f, axis, 0);
    exciter.turning += Cylinder(0.78f, 0.14f, Steel).TurnZ(-90).At(x + 1.8f, axis, 0);
    // The diodes on the rectifier wheel.
    const Model diode = Box({0.12f, 0.1f, 0.12f}, Brass, 0.01f).At(0, 0.6f, 0);
    for (int i = 0; i < 12; ++i)
        exciter.turning += diode.TurnX(30.0f * static_cast<float>(i)).At(x + 1.94f, axis, 0);
    exciter.still = Shell(ExciterRadius, ExciterLength, FramePaint.Shade(1.1f)).At(x, axis, 0);
    exciter.still += Tube(ExciterRadius - FrameWall / 2, 0.56f, 1.0f, DarkPaint, 0.01f)
                         .TurnZ(-90)
                         .At(x + 0.5f, axis, 0);
    exciter.still += Cradle(ExciterRadius - 0.04f, -0.7f, 0.7f, -axis, ExciterLength - 0.4f,
                            FramePaint.Shade(0.75f))
                         .At(x + 0.2f, axis, 0);
    return exciter;
}

/// Slip rings on the shaft and the brushes that ride on them from a yoke over the top.
Parts SlipRings(const TurboGeneratorShape& s, float axis) {
    const float x = SlipRingsStart(s);
    constexpr float Ring = 0.45f;
    Parts rings;
    Model still;
    for (const float at : {x + 0.3f, x + 0.8f}) {
        rings.turning += Cylinder(Ring, 0.22f, Brass).TurnZ(-90).At(at, axis, 0);
        for (const float z : {-0.25f, 0.0f, 0.25f}) {
            const float lean = glm::degrees(std::asin(z / (Ring + 0.2f)));
            still += Box({0.12f, 0.34f, 0.1f}, DarkSteel, 0.01f)
                         .At(0, Ring + 0.02f, 0)
                         .TurnX(lean)
                         .At(at + 0.11f, axis, 0);
        }
    }
    // The yoke, on posts beside the rings, that holds the brush boxes.
    const float top = axis + Ring + 0.36f;
    still += Box({SlipRingsLength, 0.12f, 2.2f}, GreyPaint).At(x + 0.55f, top - 0.06f, 0);
    for (const float z : {-1.0f, 1.0f})
        still += Box({0.2f, top, 0.2f}, GreyPaint).At(x + 0.55f, 0, z);
    rings.still = still;
    return rings;
}

/// Gas coolers along the frame's top behind the axis, with their water boxes and pipes.
Model Coolers(const TurboGeneratorShape& s, float axis) {
    Model coolers;
    const float r = s.frameRadius, span = s.frameLength - 1.0f;
    const float length = span / static_cast<float>(s.coolers) - 0.3f;
    const float top = axis + r + 0.7f;
    for (int i = 0; i < s.coolers; ++i) {
        const float x = FrameStart + 0.5f + (length + 0.3f) * static_cast<float>(i) + 0.15f;
        coolers += Cradle(r - 0.04f, 0.15f, 1.45f, top - axis, length, FramePaint.Shade(1.08f))
                       .At(x, axis, 0);
        coolers +=
            Box({length - 0.2f, 0.5f, 0.2f}, BluePaint).At(x + length / 2, top - 0.55f, 1.5f);
        const float pipeX = x + length / 2;
        coolers += Pipe(Rounded({{pipeX, top - 0.3f, 1.55f},
                                 {pipeX, top - 0.3f, r + 0.5f},
                                 {pipeX, 0.2f - Slab, r + 0.5f}},
                                0.3f),
                        0.1f, ColdWater, 12);
        // The fins of the tubes show through a grille on the back.
        coolers += Row(Box({0.03f, 0.45f, 0.06f}, Steel, 0.005f),
                       static_cast<int>(length / 0.12f) - 2, {0.12f, 0, 0})
                       .At(x + 0.25f, top - 0.6f, 1.6f)
                       .As(Detail);
    }
    coolers.Anchor("coolers", {FrameStart + 0.5f + length / 2, top, 0.8f});
    return coolers;
}

/// The terminal box under the frame's far end, with the phase terminals in front and the
/// neutral ones behind, joined by the star bar; and the bus ducts from the phase terminals.
Model Terminals(const TurboGeneratorShape& s, float axis) {
    // Under the frame's front, where a visitor on the floor sees them.
    const float r = s.frameRadius, x = FrameEnd(s) - TerminalsIn;
    const float outer = -(r - 0.25f), phase = outer + 0.4f, neutral = phase + 0.6f;
    const float boxBottom = axis - r - 0.3f;
    Model terminals =
        Cradle(r - 0.04f, outer, -0.6f, boxBottom - axis, 2.0f, FramePaint.Shade(0.9f))
            .At(x - 1.0f, axis, 0);
    const float bushing = 0.4f;
    for (const float z : {phase, neutral}) {
        for (const float dx : {-0.6f, 0.0f, 0.6f}) {
            terminals += Cylinder(0.11f, bushing, Porcelain, -1, 16)
                             .At(x + dx, boxBottom - bushing + 0.02f, z);
            terminals +=
                Cylinder(0.06f, 0.15f, Brass, -1, 12).At(x + dx, boxBottom - bushing - 0.13f, z);
        }
    }
    const float tip = boxBottom - bushing - 0.13f;
    terminals += Box({1.5f, 0.1f, 0.16f}, Copper, 0.01f).At(x, tip - 0.08f, neutral);
    terminals.Anchor("terminals", {x - 0.6f, boxBottom - 0.3f, phase - 0.12f});
    if (!s.busDucts) return terminals;
    // Each phase's duct runs down from its terminal through the deck and out under it to the
    // front, hung from the deck's underside.
    const float ductY = -Slab - 0.5f, edge = s.deckFront;
    constexpr float Duct = 0.24f;
    for (const float dx : {-0.6f, 0.0f, 0.6f}) {
        terminals += Pipe(
            Rounded({{x + dx, tip + 0.1f, phase}, {x + dx, ductY, phase}, {x + dx, ductY, edge}},
                    0.35f),
            Duct, Steel);
        for (float z = phase - 1.0f; z > edge + 0.3f; z -= 1.2f)
            terminals += Box({0.3f, 0.3f, 0.2f}, DarkPaint).At(x + dx, ductY + Duct - 0.05f, z);
    }
    terminals.Anchor("bus_duct_end", {x, ductY, edge});
    return terminals;
}

Model GeneratorDeck(const TurboGeneratorShape& s) {
    // From the coupling's plane, where a turbine's deck would end, to past the far end.
    constexpr float Start = 0;
    const float length = TurboGeneratorLength(s) + 0.5f - Start;
    const float depth = s.deckBack - s.deckFront, middleZ = (s.deckFront + s.deckBack) / 2;
    Model deck = Box({length, Slab, depth}, Concrete).At(Start + length / 2, -Slab, middleZ);
    for (float x = Start + 1.0f; x < Start + length - 0.5f; x += 4.5f) {
        for (const float z : {s.deckFront + 0.8f, s.deckBack - 0.8f})
            deck += Box({1.2f, s.deckHeight - Slab, 1.2f}, Concrete).At(x, -s.deckHeight, z);
    }
    return deck;
}

}  // namespace

float TurboGeneratorLength(const TurboGeneratorShape& s) {
    return s.slipRings
               ? SlipRingsStart(s) + SlipRingsLength
               : (s.exciter ? ExciterStart(s) + ExciterLength : FrameEnd(s) + PedestalLength);
}

Model TurboGenerator(const TurboGeneratorShape& s) {
    const float axis = s.axisHeight, length = TurboGeneratorLength(s);
    Model rotor = Cylinder(ShaftRadius, length - 0.1f, Steel).TurnZ(-90).At(0, axis, 0);
    rotor += Cylinder(0.6f, 0.12f, Steel).TurnZ(-90).At(0, axis, 0);
    rotor += RotorBody(s, axis);

    Model opened = Shell(s.frameRadius, s.frameLength, FramePaint).At(FrameStart, axis, 0);
    // Ribs round the frame.
    for (int i = 1; i < 6; ++i) {
        const float x = FrameStart + s.frameLength * static_cast<float>(i) / 6;
        opened += Tube(s.frameRadius + 0.06f, s.frameRadius - FrameWall / 2, 0.12f,
                       FramePaint.Shade(0.9f), 0.01f, 64)
                      .TurnZ(-90)
                      .At(x, axis, 0);
    }
    opened += Stator(s, axis);
    Model still;
    (s.openBearings ? opened : still) += Pedestal(0.3f, axis) + Pedestal(FrameEnd(s) + 0.2f, axis);
    // Feet at both ends and in the middle, clear of the terminal box.
    const float feet[][2] = {{0.3f, 1.8f},
                             {s.frameLength / 2 - 1.9f, s.frameLength / 2 - 0.6f},
                             {s.frameLength - 1.0f, s.frameLength - 0.2f}};
    for (const auto& [from, to] : feet) {
        for (const float z : {-1.0f, 1.0f}) {
            const float nearZ = z * s.frameRadius * 0.55f, farZ = z * (s.frameRadius - 0.3f);
            still += Cradle(s.frameRadius - 0.04f, std::min(nearZ, farZ), std::max(nearZ, farZ),
                            -axis, to - from, FramePaint.Shade(0.75f))
                         .At(FrameStart + from, axis, 0);
        }
    }
    if (s.exciter) {
        Parts exciter = BrushlessExciter(s, axis);
        rotor += exciter.turning;
        opened += exciter.still;
        opened.Anchor("exciter",
                      {ExciterStart(s) + ExciterLength / 2, axis - 0.5f, -ExciterRadius - 0.05f});
    }
    if (s.slipRings) {
        Parts rings = SlipRings(s, axis);
        rotor += rings.turning;
        still += rings.still;
        still.Anchor("slip_rings", {SlipRingsStart(s) + 0.55f, axis + 0.9f, -0.6f});
    }
    if (s.cutAway) {
        Region front = HalfSpace({0, axis + CutOffAxis, 0}, {0, 1, 0});
        const Region ahead = HalfSpace({0, 0, -CutOffAxis}, {0, 0, -1});
        front.insert(front.end(), ahead.begin(), ahead.end());
        opened = opened.Cut(front);
    }
    Model generator = rotor.Moving("generator_rotor", {0, axis, 0}) + opened + still;
    if (s.coolers > 0) generator += Coolers(s, axis);
    generator += Terminals(s, axis);
    if (s.deckHeight > 0) generator += GeneratorDeck(s);

    const float middle = (FrameStart + FrameEnd(s)) / 2;
    generator.Anchor("rotor", {middle + 1.0f, axis + s.rotorRadius * 0.7f, -s.rotorRadius * 0.7f});
    generator.Anchor("stator_core",
                     {middle - 1.0f, axis + CutOffAxis, -(s.coreRadius + s.boreRadius) / 2});
    const float windingX = middle + s.coreLength / 2 + EndWinding * 0.6f;
    generator.Anchor("stator_winding", {windingX, axis + CutOffAxis, -s.coreRadius + 0.2f});
    generator.Anchor("frame", {FrameStart + 1.0f, axis - 0.8f, -s.frameRadius - 0.05f});
    generator.Anchor("bearing", {0.8f, axis, -0.7f});
    return generator;
}

TurboGeneratorShape SodiumPlantGenerator() {
    return {.frameRadius = 1.9f,
            .frameLength = 8.0f,
            .coreRadius = 1.4f,
            .coreLength = 5.0f,
            .boreRadius = 0.58f,
            .rotorRadius = 0.49f,
            .coolers = 2};
}

}  // namespace Modeller
