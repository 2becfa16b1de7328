/*
 * Keeps the subscribers in snapshots that are not altered once `current` points to them.
 * Deliveries and changes both pin the bus before they load `current`; a change edits a copy, swaps
 * it in and puts the old list on the `retired` chain. The pin that brings the count to zero tries
 * to free that chain.
 */
#include "game/events/event_bus.h"

#include <fmt/format.h>

#include <memory>

#include "engine/scene/object.h"
#include "engine/system/failure.h"

namespace Game {

EventBus::Pin::Pin(EventBus& bus) : bus(bus) { bus.pins.fetch_add(1); }

EventBus::Pin::~Pin() {
    // The last one out frees what was replaced while it read.
    if (bus.pins.fetch_sub(1) == 1) bus.Reclaim();
}

// Deliveries and changes must have ended by now: the lists are freed without a look at the pins.
EventBus::~EventBus() {
    delete current.load();
    for (Snapshot* list = retired.load(); list;) delete std::exchange(list, list->nextRetired);
}

Engine::SubscriptionId EventBus::Subscribe(const Engine::Referent* owner, EventDelegate handler) {
    const auto id = Engine::SubscriptionId{lastId.fetch_add(1) + 1};
    // Whether an owner was given is stored apart, since a weak reference whose target is gone
    // looks like one never set.
    Add({std::move(handler), owner, owner != nullptr, {}, id, {}});
    return id;
}

void EventBus::Unsubscribe(Engine::SubscriptionId id) {
    if (id != Engine::SubscriptionId::None) {
        RemoveLast([&](const Subscriber& s) { return s.id == id; });
    }
}

void EventBus::Invoke(std::string_view eventId, const EventData& data) {
    const Pin pin(*this);
    const Snapshot* list = current.load();
    if (!list) return;
    for (const Subscriber& subscriber : list->subscribers) {
        if (!subscriber.Gone()) Deliver(subscriber, eventId, data);
    }
}

void EventBus::Deliver(const Subscriber& subscriber, std::string_view eventId,
                       const EventData& data) {
    try {
        subscriber.handler(eventId, data);
    } catch (...) {
        const Engine::Component* component = subscriber.component.Get();
        Engine::LogCurrentException(component ? fmt::format("The handler of \"{}\" in {} on '{}'",
                                                            eventId, component->TypeName(),
                                                            component->GetObject().Path())
                                              : fmt::format("A handler of \"{}\"", eventId));
    }
}

void EventBus::Add(Subscriber subscriber) {
    Replace([&](std::vector<Subscriber>& list) {
        // Subscribers without their owner are cleared out here; until then deliveries skip them.
        std::erase_if(list, [](const Subscriber& s) { return s.Gone(); });
        list.push_back(subscriber);
    });
}

// Searches from the end: removing A from [A, B, A] leaves [A, B].
void EventBus::RemoveLast(const std::function<bool(const Subscriber&)>& matches) {
    Replace([&](std::vector<Subscriber>& list) {
        for (auto at = list.end(); at != list.begin();) {
            if (!matches(*--at)) continue;
            list.erase(at);
            return;
        }
    });
}

// A failed swap puts the current list into `seen` and the change starts over on a fresh copy.
// `change` may therefore run several times and must not use up what it captures, which is why
// `Add` copies its subscriber. The pin keeps `seen` from being freed, so no new list can take its
// address and pass the comparison.
void EventBus::Replace(const std::function<void(std::vector<Subscriber>&)>& change) {
    const Pin pin(*this);
    Snapshot* seen = current.load();
    std::unique_ptr<Snapshot> changed;
    do {
        changed = std::make_unique<Snapshot>();
        if (seen) changed->subscribers = seen->subscribers;
        change(changed->subscribers);
    } while (!current.compare_exchange_weak(seen, changed.get()));
    changed.release();
    if (seen) Retire(seen);
}

// `replaced` may be a single list or a chain handed back by `Reclaim`, so its last link is found
// first.
void EventBus::Retire(Snapshot* replaced) {
    Snapshot* last = replaced;
    while (last->nextRetired) last = last->nextRetired;
    last->nextRetired = retired.load();
    while (!retired.compare_exchange_weak(last->nextRetired, replaced)) {
    }
}

void EventBus::Reclaim() {
    Snapshot* taken = retired.exchange(nullptr);
    if (!taken) return;
    // A reader that still holds one of these pinned itself before the list was replaced, and so
    // before it was taken here.
    if (pins.load() != 0) return Retire(taken);
    while (taken) delete std::exchange(taken, taken->nextRetired);
}

}  // namespace Game
