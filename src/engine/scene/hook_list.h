#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// The components that wait for one hook, in the order they joined. They may join and leave while
/// it is being run.
class HookList {
public:
    /// `slot` is the field in which a component keeps its place in this list.
    explicit HookList(int Component::*slot) : slot(slot) {}

    void Add(Component& component) {
        component.*slot = static_cast<int>(members.size());
        members.push_back(&component);
    }

    void Remove(Component& component) {
        if (component.*slot == Component::NotListed) return;
        members[std::exchange(component.*slot, Component::NotListed)] = nullptr;
        hasGaps = true;
    }

    bool Empty() const { return members.empty(); }

    /// Calls `Hook` on those listed now; those who join meanwhile wait for the next run.
    template <Component::Method Hook>
    void Run(const char* name) {
        for (std::size_t i = 0, count = members.size(); i < count; ++i) {
            Component* component = members[i];
            if (!component) continue;
            try {
                (component->*Hook)();
            } catch (...) {
                component->LogFailure(name);
            }
        }
        if (hasGaps) CloseGaps();
    }

private:
    void CloseGaps() {
        std::erase(members, nullptr);
        for (std::size_t i = 0; i < members.size(); ++i) members[i]->*slot = static_cast<int>(i);
        hasGaps = false;
    }

    int Component::*slot;
    std::vector<Component*> members;
    bool hasGaps = false;
};

}  // namespace Engine
