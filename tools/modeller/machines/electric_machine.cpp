/*
 * Models the standing part of a motor or generator in two stages. The round body and its ribs are
 * made about y, where turning and radial copies are simple, and then laid along +x in one turn.
 * Terminal box, feet and anchor are added after that turn, so their coordinates are already those
 * the caller sees.
 */
#include "modeller/machines/electric_machine.h"

#include "modeller/kit/arrays.h"
#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/model/palette.h"

namespace Modeller {

Model ElectricMachine(const ElectricMachineShape& shape) {
    const float r = shape.radius, length = shape.length;
    const float shield = length * 0.08f, cowl = length * 0.14f;
    // What is left after two shields and the cowl, 0.7 of the length: by default 0.8 - 0.128 -
    // 0.112 = 0.56.
    const float frame = length - 2 * shield - cowl;
    constexpr int Sides = 32;
    // The frame and its end shields, turned about the shaft's line and laid along +x.
    Model body = Lathe({{0, 0},
                        {r * 0.45f, 0},
                        {r * 0.85f, shield * 0.4f},
                        {r * 0.92f, shield},
                        {r, shield},
                        {r, shield + frame},
                        {r * 0.92f, shield + frame},
                        {r * 0.85f, 2 * shield + frame},
                        {r * 0.95f, 2 * shield + frame},
                        {r * 0.95f, length - cowl * 0.2f},
                        {r * 0.8f, length},
                        {0, length}},
                       shape.paint, Sides);
    // Cooling ribs along the frame carry the heat of the windings away.
    const Model rib = Box({r * 0.12f, frame * 0.96f, r * 0.035f}, shape.paint.Shade(0.92f), 0.003f)
                          .At(0, shield + frame * 0.02f, r * 1.02f);
    constexpr int Ribs = 16;
    body += Radial(rib, Ribs).As(Detail);
    Model machine = body.TurnZ(-90);
    // The terminal box, where the cables come in, and the feet.
    const float boxSize = r * 0.7f;
    machine += Box({boxSize * 1.2f, boxSize * 0.7f, boxSize}, shape.paint)
                   .At(shield + frame * 0.4f, r * 0.95f, 0);
    machine += Box({boxSize * 0.6f, boxSize * 0.25f, boxSize * 0.4f}, Rubber)
                   .At(shield + frame * 0.4f, r * 0.95f, boxSize * 0.6f);
    // The feet reach up to this height from -axisHeight, so axisHeight has to exceed 0.7 r or they
    // have no height left. At their inner edge, 0.6 r out, the frame's underside is at -0.8 r, so
    // they join it.
    const float footTop = -r * 0.7f;
    for (const float z : {-r * 0.75f, r * 0.75f}) {
        machine += Box({frame * 0.8f, footTop + shape.axisHeight, r * 0.3f}, shape.paint)
                       .At(shield + frame / 2, -shape.axisHeight, z);
    }
    machine.Anchor("generator", {shield + frame * 0.4f, r * 0.95f + boxSize * 0.7f, 0});
    return machine;
}

}  // namespace Modeller
