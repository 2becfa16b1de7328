#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// The pending delayed calls of one world.
class DelayedCalls {
public:
    void Add(Component& owner, Component::Method method, float delay);
    /// A null `method` cancels all of the owner's calls.
    void Cancel(const Component& owner, Component::Method method);
    bool Pending(const Component& owner, Component::Method method) const;

    /// Makes the calls that are due, earliest first. Calls that they add wait for the next frame.
    void RunDue();

private:
    struct Call {
        Component* owner;  ///< Null once made or cancelled.
        Component::Method method;
        double due;
    };

    std::vector<Call> calls;
};

}  // namespace Engine
