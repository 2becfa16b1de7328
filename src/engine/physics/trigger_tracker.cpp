/*
 * Keeps the pairs of the last run and of this one, and tells both sides of each pair that is in
 * only one of them. Exits go out before enters. The search runs before any listener is called, so
 * what listeners change shows up in the next run.
 */
#include "engine/physics/trigger_tracker.h"

#include "engine/physics/overlap.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/find.h"
#include "engine/scene/message.h"

namespace Engine {

void TriggerTracker::Run(Phase phase) {
    if (phase != Phase::Triggers) return;
    // The last result becomes `before`; `FindPairs` then clears and refills the other vector.
    std::swap(before, now);
    FindPairs();

    const auto tell = [](const auto& pairs, const auto& except, auto method) {
        for (const Pair& pair : pairs) {
            // The references are tested for each pair as its turn comes, since a listener called
            // earlier in the loop may have destroyed a collider.
            if (!pair.trigger || !pair.other || std::ranges::count(except, pair) > 0) continue;
            Send(pair.trigger->GetObject(), method, *pair.other);
            Send(pair.other->GetObject(), method, *pair.trigger);
        }
    };
    tell(before, now, &TriggerListener::OnTriggerExit);
    tell(now, before, &TriggerListener::OnTriggerEnter);
}

void TriggerTracker::FindPairs() {
    now.clear();
    bodies.clear();
    moving.clear();
    bool anyTrigger = false;
    ForEach<ConvexCollider>([&](const Collider& collider) { anyTrigger |= collider.isTrigger; });
    // `now` is already empty here, so pairs left in `before` still get their exits.
    if (!anyTrigger) return;

    ForEach<Rigidbody>([&](const Rigidbody& body) { bodies.push_back(&body.GetObject()); });
    ForEach<Collider>([&](Collider& collider) {
        for (const Object* at = &collider.GetObject(); at; at = at->Parent()) {
            // A body on the object itself or on any ancestor counts. Returning at the first one
            // lists the collider once, even under nested bodies.
            if (std::ranges::count(bodies, at) > 0) return moving.push_back(&collider);
        }
    });

    ForEach<ConvexCollider>([&](ConvexCollider& trigger) {
        if (!trigger.isTrigger) return;
        const RoundedBox shape = trigger.WorldShape();
        const Bounds bounds = shape.WorldBounds();
        const auto test = [&](Collider& other) {
            // Two triggers make one pair, not two.
            if (&other == &trigger || std::ranges::count(now, Pair{other, trigger}) > 0) return;
            if (Overlap(bounds, other.WorldBounds()) && other.Overlaps(shape)) {
                now.push_back({trigger, other});
            }
        };
        // A moving trigger is tested against every collider, a still one against the moving ones
        // alone. Either way, at least one of the pair has a body.
        if (std::ranges::count(moving, &trigger) > 0) return ForEach<Collider>(test);
        for (Collider* other : moving) test(*other);
    });
}

}  // namespace Engine
