#pragma once

#include "engine/interaction/interactable.h"
#include "engine/math/geometry.h"

namespace Engine {

/// An interactable that is a flat rectangle, met from its front as a canvas is seen: along its +z.
class SurfaceInteractable : public Interactable {
public:
    /// The rectangle is the unit square around this object's origin, so its scale is its size.
    /// When unset, the interactable's own object serves.
    Ref<Object> surface;

    /// The normal points to the front.
    Plane SurfacePlane() const;
    /// Whether a point of the world lies straight in front of the rectangle, or behind it.
    bool Covers(Vec3 point) const;

private:
    const Object& Surface() const;
};

/// Answers the rays of controllers and hands.
class RayInteractable final : public SurfaceInteractable {};

/// Answers the tip of an index finger.
class PokeInteractable final : public SurfaceInteractable {};

}  // namespace Engine
