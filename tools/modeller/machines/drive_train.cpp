/*
 * Builds the drive train from four models and joins them without moving any of them. That works
 * because the builders place their parts in one shared frame: z counts from the main shaft's
 * flange, y = 0 is the main shaft's axis, and the supports stand at y = -axisHeight. The small
 * length functions chain the end of one part to the start of the next, so a longer shaft or a
 * larger gearbox pushes what follows along, and DriveTrainLength grows with it.
 */
#include "modeller/machines/drive_train.h"

#include "modeller/kit/arrays.h"
#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/model/palette.h"

namespace Modeller {

namespace {

constexpr Material GearboxPaint = BluePaint;
constexpr Material GeneratorPaint = GreenPaint;
constexpr Material BedplatePaint = GreyPaint;

// Along the train, from the main shaft's flange.
constexpr float FlangeLength = 0.25f;
// Fixed distances that do not scale with the shape: the bearing housing fills z = 0.7 to 1.8, so
// shaftLength has to stay above 1.8 for it to end before the gearbox.
constexpr float BearingStart = 0.7f, BearingLength = 1.1f;
constexpr float BrakeGap = 0.25f, BrakeThickness = 0.07f, CouplingLength = 0.7f;

float GearboxStart(const DriveTrainShape& s) { return s.shaftLength; }
float PlanetaryLength(const DriveTrainShape& s) { return s.gearboxRadius * 1.1f; }
float ParallelLength(const DriveTrainShape& s) { return s.gearboxRadius * 0.9f; }
// With the defaults the gearbox starts at 2.6 and its stages take 1.265 and 1.035, so it ends at
// 4.9; the generator then starts at 4.9 + 0.25 + 0.7 = 5.85.
float GearboxEnd(const DriveTrainShape& s) {
    return GearboxStart(s) + PlanetaryLength(s) + ParallelLength(s);
}
float GeneratorStart(const DriveTrainShape& s) { return GearboxEnd(s) + BrakeGap + CouplingLength; }

/// Round along +z from `start`, on the axis at `rise` above the main shaft's.
Model AlongTrain(Model part, float start, float rise = 0) {
    // Turned first and moved second: the part is made standing on y, while the offsets are meant
    // in the train's frame, where start counts along z.
    return part.AlongZ().At(0, rise, start);
}

Model MainShaftAndBearing(const DriveTrainShape& s) {
    Model train = AlongTrain(Cylinder(s.shaftRadius * 2, FlangeLength, Steel), 0);
    train += AlongTrain(Cylinder(s.shaftRadius, s.shaftLength + 0.2f, Steel), 0);
    // The bearing's round housing sits in a pedestal bolted down to the bedplate.
    const float housing = s.shaftRadius * 1.9f;
    train += AlongTrain(Cylinder(housing, BearingLength, GreyPaint), BearingStart);
    train += Box({housing * 2.2f, s.axisHeight, BearingLength * 0.8f}, GreyPaint)
                 .At(0, -s.axisHeight, BearingStart + BearingLength / 2);
    train += Box({housing * 2.8f, 0.12f, BearingLength * 1.1f}, GreyPaint)
                 .At(0, -s.axisHeight, BearingStart + BearingLength / 2);
    return train;
}

Model Gearbox(const DriveTrainShape& s) {
    // The profile mixes heights measured in r with heights measured in the stage's length. They
    // keep their rising order because PlanetaryLength is 1.1 r, which puts 0.55 of it at 0.605 r,
    // well above the step at 0.32 r.
    const float r = s.gearboxRadius, start = GearboxStart(s), planetary = PlanetaryLength(s);
    // The planetary stage's ring, stepped where its housing halves meet.
    Model box = Lathe({{0, 0},
                       {r * 0.7f, 0},
                       {r * 0.9f, r * 0.1f},
                       {r * 0.95f, r * 0.3f},
                       {r, r * 0.32f},
                       {r, planetary * 0.55f},
                       {r * 1.04f, planetary * 0.57f},
                       {r * 1.04f, planetary * 0.65f},
                       {r, planetary * 0.67f},
                       {r * 0.97f, planetary},
                       {0, planetary}},
                      GearboxPaint);
    Model gearbox = AlongTrain(box, start);
    // Torque arms on both sides rest on elastic mounts on the bedplate.
    const float armZ = start + planetary * 0.6f;
    for (const float side : {-1.0f, 1.0f}) {
        gearbox += Box({0.6f, 0.5f, 0.5f}, GearboxPaint).At(side * (r + 0.15f), -0.25f, armZ);
        gearbox += Box({0.45f, s.axisHeight - 0.25f, 0.5f}, BedplatePaint)
                       .At(side * (r + 0.2f), -s.axisHeight, armZ);
        gearbox += Cylinder(0.16f, 0.12f, Rubber).At(side * (r + 0.2f), -0.37f, armZ);
    }
    // The parallel stage lifts the fast shaft above the main one.
    const float parallel = ParallelLength(s), top = s.fastShaftRise + r * 0.45f;
    gearbox += Box({r * 1.5f, top + r * 0.75f, parallel}, GearboxPaint)
                   .At(0, -r * 0.75f, start + planetary + parallel / 2);
    gearbox += AlongTrain(Cylinder(r * 0.4f, parallel * 0.4f, GearboxPaint), GearboxEnd(s),
                          s.fastShaftRise);
    // Oil cooler and filter on its side.
    gearbox += Box({0.25f, 0.5f, 0.5f}, DarkSteel)
                   .At(r * 0.85f, 0.1f, start + planetary + parallel * 0.5f);
    gearbox.Anchor("gearbox", {0, top + 0.5f, start + planetary * 0.6f});
    return gearbox;
}

Model BrakeAndCoupling(const DriveTrainShape& s) {
    const float start = GearboxEnd(s), rise = s.fastShaftRise;
    // The fast shaft spans brake and coupling and runs 0.2 on into the generator, so no gap opens
    // at the joint.
    Model part = AlongTrain(Cylinder(0.11f, BrakeGap + CouplingLength + 0.2f, Steel), start, rise);
    const float disc = s.generatorRadius * 0.7f;
    part += AlongTrain(Cylinder(disc, BrakeThickness, Stainless), start + BrakeGap * 0.6f, rise);
    // The caliper straddles the disc's rim, from 0.18 inside it to 0.12 beyond, and is centred on
    // the disc's thickness, with 0.09 to spare on either face.
    part += Box({0.22f, 0.3f, 0.25f}, RedPaint)
                .At(0, rise + disc - 0.18f, start + BrakeGap * 0.6f + BrakeThickness / 2);
    part += AlongTrain(Cylinder(0.2f, CouplingLength * 0.7f, SafetyYellow),
                       start + BrakeGap + CouplingLength * 0.15f, rise);
    return part;
}

Model Generator(const DriveTrainShape& s) {
    const float r = s.generatorRadius, length = s.generatorLength, rise = s.fastShaftRise;
    constexpr int Ribs = 16;
    Model body = Cylinder(r, length, GeneratorPaint);
    // Each box is a plate right through the body, 2.16 r across, so what shows as a rib is the
    // 0.08 r that stands out at either end.
    body += Radial(Box({0.05f, length * 0.8f, r * 2.16f}, GeneratorPaint), Ribs)
                .At(0, length * 0.1f, 0)
                .As(Detail);
    body += Cylinder(r * 0.45f, 0.2f, DarkSteel).At(0, length, 0);  // slip-ring cover
    Model generator = AlongTrain(body, GeneratorStart(s), rise);
    const float middle = GeneratorStart(s) + length / 2;
    // The terminal box, where the power cables leave.
    generator += Box({0.6f, 0.45f, 0.7f}, GeneratorPaint).At(0, rise + r * 1.05f, middle);
    generator += Box({0.15f, 0.15f, 0.2f}, Copper).At(0, rise + r * 1.05f + 0.45f, middle);
    // Feet on a frame that carries it at the fast shaft's height.
    for (const float side : {-1.0f, 1.0f}) {
        for (const float along : {-0.3f, 0.3f}) {
            // The top lies 0.6 r below the fast shaft's axis, higher than the body's underside at
            // the foot's inner edge, so the round body beds into its feet.
            generator += Box({0.3f, s.axisHeight + rise - r * 0.6f, 0.35f}, BedplatePaint)
                             .At(side * r * 0.85f, -s.axisHeight, middle + along * length);
        }
    }
    generator.Anchor("generator", {0, rise + r + 0.9f, middle});
    return generator;
}

}  // namespace

float DriveTrainLength(const DriveTrainShape& shape) {
    // The last 0.2 is the slip-ring cover's length in Generator; the two have to change together.
    return GeneratorStart(shape) + shape.generatorLength + 0.2f;
}

Model GearedDriveTrain(const DriveTrainShape& shape) {
    return MainShaftAndBearing(shape) + Gearbox(shape) + BrakeAndCoupling(shape) + Generator(shape);
}

}  // namespace Modeller
