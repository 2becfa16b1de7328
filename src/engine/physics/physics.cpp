/*
 * Answers rays, sphere casts and sphere overlaps by asking the colliders one after another, with
 * no structure kept between calls. All queries share one filter, which leaves out triggers and
 * layers outside the mask. The exact tests belong to the colliders; the code here picks, sorts or
 * collects their answers.
 */
#include "engine/physics/physics.h"

#include "engine/physics/overlap.h"
#include "engine/scene/find.h"
#include "engine/scene/object.h"

namespace Engine::Physics {
namespace {

/// A scene has a few hundred colliders at most. Asking each costs less than keeping a tree of them
/// up to date, and is never stale.
template <typename Visit>
void ForEachSolid(LayerMask mask, Visit visit) {
    ForEach<Collider>([&](Collider& collider) {
        if (!collider.isTrigger && mask.Contains(collider.GetObject().GetLayer())) visit(collider);
    });
}

}  // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    // A ray is a sphere of radius zero, so both follow the same rules.
    return SphereCast(ray, 0, maxDistance, mask);
}

void RaycastAll(const Ray& ray, float maxDistance, LayerMask mask, std::vector<RaycastHit>& hits) {
    hits.clear();
    ForEachSolid(mask, [&](Collider& collider) {
        // The full distance is used for every collider, because a nearer hit must not hide those
        // behind it.
        const auto contact = collider.Cast({ray, 0, maxDistance});
        if (contact) hits.push_back({*contact, &collider});
    });
    // Colliders are not visited by distance. Hits at equal distances end up in no particular
    // order.
    std::ranges::sort(hits, {}, &RaycastHit::distance);
}

std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance,
                                     LayerMask mask) {
    std::optional<RaycastHit> nearest;
    ForEachSolid(mask, [&](Collider& collider) {
        // After a hit at 3 on a cast of 10, the next collider is asked only up to 3. What remains
        // at the end is the nearest hit, without comparing distances here.
        const auto contact =
            collider.Cast({ray, radius, nearest ? nearest->distance : maxDistance});
        if (contact) nearest = {*contact, &collider};
    });
    return nearest;
}

void OverlapSphere(Vec3 center, float radius, LayerMask mask, std::vector<Collider*>& touching) {
    touching.clear();
    // The box has no size, so the radius around its centre makes a sphere.
    const RoundedBox sphere{.pose = {center}, .radius = radius};
    const Bounds bounds = sphere.WorldBounds();
    ForEachSolid(mask, [&](Collider& collider) {
        // The cheap test of bounds comes first and spares distant colliders the exact one, which
        // for a mesh means searching its triangles.
        if (Overlap(bounds, collider.WorldBounds()) && collider.Overlaps(sphere)) {
            touching.push_back(&collider);
        }
    });
}

}  // namespace Engine::Physics
