#pragma once

#include "modeller/machines/pv_module.h"

namespace Modeller {

/// A single-axis tracker: a row of modules on a torque tube that a drive turns through the day,
/// from facing east in the morning to facing west in the evening. Metres.
struct SolarTrackerShape {
    int bays = 6;             ///< Between posts; the drive stands in the middle one's place.
    int modulesPerBay = 8;    ///< Each laid across the tube, its length along x.
    float axisHeight = 1.7f;  ///< Of the tube above the ground.
    PvModuleShape module;
};

/// Standing on the origin, the tube along +z from z = 0. The modules and tube are the moving part
/// "tracker", turning about the tube; the posts and drive stand still, with the anchor
/// "tracker_drive" on the drive's housing toward -x.
Model SolarTracker(const SolarTrackerShape& shape);

/// How long the row is along z.
float SolarTrackerLength(const SolarTrackerShape& shape);

}  // namespace Modeller
