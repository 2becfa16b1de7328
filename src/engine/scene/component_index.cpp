/*
 * Answers searches by type from buckets that are filled by one walk of the loaded scenes at the
 * first search and kept up to date by Add. Serial numbers give every bucket the same order, oldest
 * first.
 */
#include "engine/scene/component_index.h"

#include <algorithm>

#include "engine/scene/runtime.h"

namespace Engine {

const std::vector<Component*>& ComponentIndex::Members(const Detail::SearchedType& type) {
    if (type.id >= bucketsByType.size()) bucketsByType.resize(type.id + 1);
    Bucket*& bucket = bucketsByType[type.id];
    if (bucket) return bucket->members;

    // Both bucketsByType and the memberships hold pointers to buckets, which stay valid because a
    // deque does not move its elements when it grows at the end.
    bucket = &buckets.emplace_back(Bucket{type.matches, {}});
    for (const auto& scene : LoadedScenes().All()) {
        for (auto* component :
             scene->Root().GetComponentsInChildren<Component>(Include::Inactive)) {
            if (type.matches(*component)) bucket->members.push_back(component);
        }
    }
    // Found in hierarchy order, but those added later go at the end, so age must rule throughout.
    std::ranges::sort(bucket->members, {}, &Component::serial);
    return bucket->members;
}

void ComponentIndex::Add(Component& component) {
    component.serial = ++made;
    Membership& membership = memberships[&typeid(component)];
    // Only buckets made since this class was last added are tested: after 3 of 4, just the fourth.
    for (; membership.tested < buckets.size(); ++membership.tested) {
        Bucket& bucket = buckets[membership.tested];
        if (bucket.matches(component)) membership.buckets.push_back(&bucket);
    }
    for (Bucket* bucket : membership.buckets) bucket->members.push_back(&component);
}

void ComponentIndex::RemoveEnded() {
    for (Bucket& bucket : buckets) {
        std::erase_if(bucket.members, [](const Component* component) { return component->ended; });
    }
}

}  // namespace Engine
