/*
 * Turns a toothed ring and one geared motor out of simple profiles, then copies that motor round
 * the ring. The motor is built about its own axis with its flange's foot at y = 0, then lifted
 * onto the ring and moved out along +z, so that a turn about y alone puts each copy in its place.
 */
#include "modeller/machines/yaw_drive.h"

#include "modeller/kit/arrays.h"
#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/model/palette.h"

namespace Modeller {

namespace {

/// A geared motor: flange, gear head, motor with its cooling ribs and a brake cap, and the pinion
/// that reaches down beside the ring. Small and many, so turned with fewer sides.
Model YawMotor(float height) {
    constexpr int Sides = 20;
    const float gearHead = height * 0.35f, motor = height * 0.5f;
    // The points below y = 0 are the pinion, which hangs down beside the ring.
    Model unit = Lathe({{0, -0.3f},
                        {0.1f, -0.3f},
                        {0.1f, 0},
                        {0.26f, 0},
                        {0.26f, 0.06f},
                        {0.2f, 0.06f},
                        {0.2f, gearHead + 0.06f},
                        {0, gearHead + 0.06f}},
                       DarkSteel, Sides);
    // Each box runs through the axis, and its 0.4 m length leaves 3 cm showing beyond the motor's
    // 0.17 m radius.
    unit +=
        Radial(Box({0.03f, motor * 0.9f, 0.4f}, DarkPaint), 6).At(0, gearHead + 0.1f, 0).As(Detail);
    unit += Lathe({{0, 0}, {0.17f, 0}, {0.17f, motor}, {0, motor}}, DarkPaint, Sides)
                .At(0, gearHead + 0.06f, 0);
    // The cap gets what the other parts leave: 1.3 - 0.455 - 0.65 - 0.06 = 0.135 m by default. A
    // height of 0.4 m or less leaves it nothing.
    const float cap = height - gearHead - motor - 0.06f;
    unit += Lathe({{0, 0}, {0.13f, 0}, {0.13f, cap}, {0, cap}}, SafetyYellow, Sides)
                .At(0, gearHead + motor + 0.06f, 0);
    return unit;
}

}  // namespace

Model YawDrive(const YawDriveShape& shape) {
    constexpr int Teeth = 72;
    constexpr float ToothDepth = 0.06f;
    const float ringInner = shape.ringRadius - 0.3f;
    Model drive = Tube(shape.ringRadius - ToothDepth, ringInner, shape.ringHeight, DarkSteel);
    // Centred on the tube's outside, each tooth is half sunk in it and its tip comes out at
    // `ringRadius`.
    drive += Radial(Box({0.05f, shape.ringHeight * 0.8f, ToothDepth * 2}, DarkSteel)
                        .At(0, shape.ringHeight * 0.1f, shape.ringRadius - ToothDepth),
                    Teeth)
                 .As(Detail);
    const Model motor = YawMotor(shape.motorHeight).At(0, shape.ringHeight, shape.motorRadius);
    // A count of zero or less still gives one motor, which the anchor needs beneath it.
    const int motors = std::max(shape.motors, 1);
    for (int i = 0; i < motors; ++i)
        drive += motor.TurnY(shape.firstMotorYaw +
                             360.0f * static_cast<float>(i) / static_cast<float>(motors));
    // Angle 0 faces +z, so the sine goes to x and the cosine to z.
    const float yaw = Radians(shape.firstMotorYaw);
    drive.Anchor("yaw_drive",
                 {std::sin(yaw) * shape.motorRadius, shape.ringHeight + shape.motorHeight + 0.3f,
                  std::cos(yaw) * shape.motorRadius});
    return drive;
}

}  // namespace Modeller
