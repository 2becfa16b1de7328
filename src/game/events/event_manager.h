#pragma once

#include <any>
#include <string_view>

#include "engine/scene/event.h"

namespace Game {

/// An event's data: nothing, a `std::string`, a small value, or an `Engine::Ref` to a component.
using EventData = std::any;
using EventDelegate = std::function<void(std::string_view id, const EventData& data)>;

/// The application's bus. Every subscriber hears every event, and picks by id.
class EventManager {
public:
    static inline Engine::Event<std::string_view, const EventData&> Invoked;

    static void Invoke(std::string_view eventId, const EventData& data = {}) {
        Invoked.Invoke(eventId, data);
    }
};

}  // namespace Game
