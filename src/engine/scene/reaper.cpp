#include "engine/scene/reaper.h"

#include "engine/scene/runtime.h"

namespace Engine {

void Reaper::Reap() {
    while (!objects.empty() || !components.empty()) {
        for (const Ref<Component>& component : std::exchange(components, {})) {
            if (component) End({component.Get()});
        }
        for (const Ref<Object>& object : std::exchange(objects, {})) {
            if (!object || !object->parent) continue;
            End(*object);
            object->Detach();
        }
    }
}

void Reaper::Empty(Object& root) {
    End(root);
    root.children.clear();
}

void Reaper::End(Object& object) {
    object.dormant = true;
    object.RefreshActive();
    // The hooks may add to the branch or take from it, so go on until nothing is left in it.
    for (;;) {
        const auto ending = object.GetComponentsInChildren<Component>(Include::Inactive);
        if (ending.empty()) return;
        End(ending);
    }
}

void Reaper::End(const std::vector<Component*>& ending) {
    for (Component* component : ending) component->End();

    Runtime& runtime = Runtime::Current();
    runtime.routines.Sweep();
    runtime.index.RemoveEnded();
    for (Component* component : ending) {
        auto& owned = component->object->components;
        const auto at = std::ranges::find(owned, component, &std::unique_ptr<Component>::get);
        // Off the list before its destructor runs, in case that looks at its object.
        const std::unique_ptr<Component> last = std::move(*at);
        owned.erase(at);
    }
}

}  // namespace Engine
