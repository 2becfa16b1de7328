/*
 * Gathers a body's colliders once, in `Start`, and measures how far a point is from the nearest of
 * them.
 */
#include "engine/interaction/grab_interactable.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/system/log.h"

namespace Engine {

void BodyInteractable::Start() {
    const Object& body = rigidbody ? rigidbody->GetObject() : GetObject();
    // Inactive colliders are gathered too, as the list is not rebuilt later; `GapTo` passes over
    // them while they are off.
    const auto found = body.GetComponentsInChildren<Collider>(Include::Inactive);
    colliders.assign(found.begin(), found.end());
    if (found.empty()) Log::Warning("{} on {} has no collider to hold", TypeName(), body.Path());
}

float BodyInteractable::GapTo(Vec3 point) const {
    // Stays at the largest float when no collider is active, which puts the body out of reach.
    float gap = std::numeric_limits<float>::max();
    for (const Ref<Collider>& collider : colliders) {
        if (!collider || !collider->ActiveAndEnabled()) continue;
        gap = std::min(gap, glm::distance(point, collider->ClosestPoint(point)));
    }
    return gap;
}

}  // namespace Engine
