#pragma once

#include <deque>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/scene/find.h"

namespace Engine {

/// Keeps, for each type that has been searched for, the components of that type, oldest first.
class ComponentIndex {
public:
    const std::vector<Component*>& Members(const Detail::SearchedType& type);
    void Add(Component& component);
    void RemoveEnded();

private:
    struct Bucket {
        bool (*matches)(const Component&);
        std::vector<Component*> members;
    };

    /// The buckets that one concrete class belongs in, so that it is tested against each just once.
    struct Membership {
        std::vector<Bucket*> buckets;
        std::size_t tested = 0;
    };

    std::uint64_t made = 0;
    std::deque<Bucket> buckets;
    std::vector<Bucket*> bucketsByType;
    std::unordered_map<const std::type_info*, Membership> memberships;
};

}  // namespace Engine
