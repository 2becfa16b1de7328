#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// The slewing ring on a tower's top flange and the geared motors that turn the nacelle on it.
struct YawDriveShape {
    float ringRadius = 1.55f;  ///< Outside of the toothed ring.
    float ringHeight = 0.35f;
    int motors = 4;             ///< Evenly round the ring from the first.
    float motorRadius = 1.72f;  ///< Of the circle the motors stand on, outside the teeth.
    float motorHeight = 1.3f;   ///< Gear head and motor, from the ring's top.
    float firstMotorYaw = 45;   ///< Degrees, 0 toward +z and 90 toward +x.
};

/// Standing on the origin, which is the tower's top, about the y axis. The anchor "yaw_drive"
/// stands above the first motor.
Model YawDrive(const YawDriveShape& shape);

}  // namespace Modeller
