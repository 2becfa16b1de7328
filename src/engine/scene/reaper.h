#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace Engine {

/// Carries out destruction at moments when no hook is running.
class Reaper {
public:
    void Condemn(Object& object) { objects.emplace_back(object); }
    void Condemn(Component& component) { components.emplace_back(component); }

    /// Destroys what was condemned, and whatever that condemns in turn.
    void Reap();
    /// Destroys everything on and below a scene's root.
    void Empty(Object& root);

private:
    /// Runs the last hooks of a branch and frees its components.
    void End(Object& object);
    void End(const std::vector<Component*>& ending);

    std::vector<Ref<Object>> objects;
    std::vector<Ref<Component>> components;
};

}  // namespace Engine
