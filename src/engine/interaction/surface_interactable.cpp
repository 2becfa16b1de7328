/*
 * Works out a rectangle's plane and bounds from its object.
 */
#include "engine/interaction/surface_interactable.h"

#include "engine/scene/object.h"

namespace Engine {

Plane SurfaceInteractable::SurfacePlane() const {
    return {Surface().Position(), -Surface().Forward()};
}

bool SurfaceInteractable::Covers(Vec3 point) const {
    const Vec3 size = Surface().WorldScale();
    // The pose leaves out scale, so distances stay in world units: a width of 2 covers x between
    // -1 and 1.
    const Vec3 local = Surface().WorldPose().Inverse() * point;
    return std::abs(local.x) < std::abs(size.x) / 2 && std::abs(local.y) < std::abs(size.y) / 2;
}

const Object& SurfaceInteractable::Surface() const { return surface ? *surface : GetObject(); }

}  // namespace Engine
