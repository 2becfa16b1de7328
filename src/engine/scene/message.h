#pragma once

#include "engine/scene/object.h"

namespace Engine {

/// Calls `method` on every component of `object` that implements its interface, whether or not it
/// is active. Having no receiver is no error.
template <typename Receiver, typename... Parameters, typename... Args>
void Send(const Object& object, void (Receiver::*method)(Parameters...), Args&&... args) {
    for (std::size_t i = 0, count = object.Components().size(); i < count; ++i) {
        Component& component = *object.Components()[i];
        auto* receiver = dynamic_cast<Receiver*>(&component);
        if (!receiver) continue;
        try {
            (receiver->*method)(args...);
        } catch (...) {
            component.LogFailure("A message");
        }
    }
}

/// The same for `object`, then its parent, and so on to the top of the scene.
template <typename Receiver, typename... Parameters, typename... Args>
void SendUpwards(const Object& object, void (Receiver::*method)(Parameters...), Args&&... args) {
    for (const Object* at = &object; at; at = at->Parent()) Send(*at, method, args...);
}

}  // namespace Engine
