#include "modeller/machines/solar_tracker.h"

#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/model/palette.h"

namespace Modeller {

namespace {

constexpr Material Galvanised = Metal(0x9da4aa);
constexpr float ModuleGap = 0.02f;
constexpr float PostGap = 0.3f;  ///< Left between the modules where a post holds the tube.
constexpr float DriveGap = 0.7f;
constexpr float TubeRadius = 0.065f;
constexpr float ModuleLift = 0.09f;  ///< From the tube's axis to the modules' backs.

float BayLength(const SolarTrackerShape& shape) {
    return static_cast<float>(shape.modulesPerBay) * (shape.module.width + ModuleGap);
}

/// The gap at the start of bay `bay`: the drive's in the middle, a post's elsewhere.
float GapBefore(const SolarTrackerShape& shape, int bay) {
    return bay == shape.bays / 2 ? DriveGap : PostGap;
}

}  // namespace

float SolarTrackerLength(const SolarTrackerShape& shape) {
    float length = PostGap;
    for (int bay = 0; bay < shape.bays; ++bay) length += GapBefore(shape, bay) + BayLength(shape);
    return length;
}

Model SolarTracker(const SolarTrackerShape& shape) {
    const float length = SolarTrackerLength(shape), axis = shape.axisHeight;
    const Model module = PvModule(shape.module).TurnY(90);
    Model turning = Cylinder(TubeRadius, length, Galvanised, 0.01f, 12).AlongZ().At(0, axis, 0);
    Model still;
    const auto post = [&](float z, bool drive) {
        still += Box({0.15f, axis + 0.3f - 0.1f, 0.1f}, Galvanised, 0).At(0, -0.3f, z);
        still += Box({0.22f, 0.24f, 0.12f}, Galvanised, 0.01f).At(0, axis - 0.12f, z);
        if (!drive) return;
        // The slew drive: a ring gear round the tube, and its motor below.
        still += Cylinder(0.2f, 0.16f, DarkPaint, 0.02f, 24).AlongZ().At(0, axis, z - 0.08f);
        still += Box({0.16f, 0.16f, 0.26f}, DarkPaint, 0.01f).At(-0.2f, axis - 0.3f, z);
        still.Anchor("tracker_drive", {-0.29f, axis - 0.22f, z});
    };
    float z = 0;
    for (int bay = 0; bay < shape.bays; ++bay) {
        const float gap = GapBefore(shape, bay);
        post(z + gap / 2, bay == shape.bays / 2);
        z += gap;
        for (int i = 0; i < shape.modulesPerBay; ++i) {
            const float middle =
                z + (static_cast<float>(i) + 0.5f) * (shape.module.width + ModuleGap);
            turning += module.At(0, axis + ModuleLift, middle);
            // A clamp rail under each module, across the tube.
            turning += Box({0.9f, ModuleLift - TubeRadius + 0.02f, 0.05f}, Galvanised, 0)
                           .At(0, axis + TubeRadius - 0.02f, middle);
        }
        z += BayLength(shape);
    }
    post(z + PostGap / 2, false);
    return still + turning.Moving("tracker", {0, axis, 0});
}

}  // namespace Modeller
