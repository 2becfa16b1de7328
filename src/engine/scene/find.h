#pragma once

#include <vector>

#include "engine/scene/object.h"

/// Finding components by type, base classes included. It goes through an index, so it is cheap
/// enough for every frame. "Active" is about the object: a disabled component on it is found.
/// Pointers hold until the end of the frame; keep a `Ref` beyond that.
namespace Engine {
namespace Detail {

struct SearchedType {
    explicit SearchedType(bool (*matches)(const Component&));

    bool (*matches)(const Component&);
    std::size_t id;
};

const std::vector<Component*>& Members(const SearchedType& type);
Component* First(const std::vector<Component*>& members, Include include);
std::vector<Component*> Ordered(const std::vector<Component*>& members, Include include);

template <typename T>
const std::vector<Component*>& MembersOf() {
    static const SearchedType type{
        [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; }};
    return Members(type);
}

}  // namespace Detail

/// The first in the order of `Object::ComesBefore`, or null.
template <typename T>
T* Find(Include include = Include::Active) {
    return static_cast<T*>(Detail::First(Detail::MembersOf<T>(), include));
}

/// All of them in that order. It allocates; per-frame code uses `ForEach`.
template <typename T>
std::vector<T*> FindAll(Include include = Include::Active) {
    std::vector<T*> found;
    for (Component* component : Detail::Ordered(Detail::MembersOf<T>(), include)) {
        found.push_back(static_cast<T*>(component));
    }
    return found;
}

/// Visits those that are active and enabled, oldest first, without allocating. T may also be an
/// interface that components implement.
template <typename T, typename Visit>
void ForEach(Visit&& visit) {
    const std::vector<Component*>& members = Detail::MembersOf<T>();
    for (std::size_t i = 0, count = members.size(); i < count; ++i) {
        if (!members[i]->ActiveAndEnabled()) continue;
        if constexpr (std::derived_from<T, Component>) {
            visit(*static_cast<T*>(members[i]));
        } else {
            visit(*dynamic_cast<T*>(members[i]));
        }
    }
}

/// A singleton: the one found last time while it lives, else a new search.
template <typename T>
T* FindCached() {
    static Ref<T> cached;
    if (!cached) cached = Find<T>();
    return cached.Get();
}

}  // namespace Engine
