/*
 * Turns the index's age-ordered member lists into results in hierarchy order. Each searched type
 * gets a small consecutive id, which the index uses as a position in its table.
 */
#include "engine/scene/find.h"

#include "engine/scene/runtime.h"

namespace Engine::Detail {
namespace {

std::size_t NextTypeId() {
    static std::size_t count = 0;
    return count++;
}

bool Included(const Component* component, Include include) {
    return include == Include::Inactive || component->GetObject().ActiveInHierarchy();
}

bool Precedes(const Component* a, const Component* b) {
    return a->GetObject().ComesBefore(b->GetObject());
}

}  // namespace

SearchedType::SearchedType(bool (*matches)(const Component&))
    : matches(matches), id(NextTypeId()) {}

const std::vector<Component*>& Members(const SearchedType& type) {
    return Runtime::Current().index.Members(type);
}

Component* First(const std::vector<Component*>& members, Include include) {
    Component* first = nullptr;
    for (Component* member : members) {
        // One pass that keeps the earliest so far avoids the copy and sort that Ordered needs.
        if (Included(member, include) && (!first || Precedes(member, first))) first = member;
    }
    return first;
}

std::vector<Component*> Ordered(const std::vector<Component*>& members, Include include) {
    std::vector<Component*> found = members;
    std::erase_if(found, [&](const Component* member) { return !Included(member, include); });
    // Stable, so members that Precedes does not tell apart, such as two on one object, stay oldest
    // first.
    std::ranges::stable_sort(found, Precedes);
    return found;
}

}  // namespace Engine::Detail
