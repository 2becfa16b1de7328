#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layer.h"

namespace Engine {

struct RaycastHit : Contact {
    Collider* collider = nullptr;  ///< Holds until the end of the frame.
};

/// Questions about the world's colliders, triggers aside, as they stand at this moment. Lists are
/// emptied and filled, so one that is kept between calls does not allocate.
namespace Physics {

/// The nearest hit. A box, sphere or capsule around the ray's origin is not hit.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance,
                                  LayerMask mask = LayerMask::All());

/// Each collider's nearest hit, nearest first.
void RaycastAll(const Ray& ray, float maxDistance, LayerMask mask, std::vector<RaycastHit>& hits);

/// The first thing that a sphere touches on its way. Something that it touches from the start stops
/// it only if it moves further in, so a sphere can always back away from a wall.
std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance,
                                     LayerMask mask = LayerMask::All());

void OverlapSphere(Vec3 center, float radius, LayerMask mask, std::vector<Collider*>& touching);

}  // namespace Physics

}  // namespace Engine
