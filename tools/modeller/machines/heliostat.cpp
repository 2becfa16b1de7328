#include "modeller/machines/heliostat.h"

#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/model/palette.h"

namespace Modeller {

namespace {

constexpr Material Mirror = Metal(0xa9c3d8);
constexpr int PostSides = 6;

}  // namespace

Model Heliostat(const HeliostatShape& shape, Vec3 facing) {
    constexpr float PostRadius = 0.22f, Thickness = 0.12f, DriveSize = 0.6f;
    Model heliostat = Lathe({{0, 0}, {PostRadius, 0}, {PostRadius, shape.post}, {0, shape.post}},
                            GreyPaint, PostSides);
    heliostat +=
        Box({DriveSize, DriveSize, DriveSize}, DarkPaint, 0).At(0, shape.post - DriveSize / 2, 0);
    // The mirror, its face up before it is laid along the facing, held clear of the drive.
    Model mirror = Box({shape.width, Thickness, shape.height}, Mirror, 0).At(0, DriveSize / 2, 0);
    heliostat += mirror.Along(facing).At(0, shape.post, 0);
    return heliostat;
}

Vec3 MirrorFacing(Vec3 at, Vec3 target, Vec3 toSun) {
    return Engine::Normalized(Engine::Normalized(target - at) + Engine::Normalized(toSun));
}

}  // namespace Modeller
