#pragma once

#include "game/events/event_bus.h"

namespace Game {

/// The application's bus. Every subscriber hears every event, and picks by id.
class EventManager {
public:
    static inline EventBus Invoked;

    /// Delivered at once, before this returns. With no subscriber it does nothing.
    static void Invoke(std::string_view eventId, const EventData& data = {}) {
        Invoked.Invoke(eventId, data);
    }
};

}  // namespace Game
