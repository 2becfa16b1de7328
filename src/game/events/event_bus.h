#pragma once

#include <any>
#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace Game {

/// An event's data: nothing, a `std::string`, a small value, or an `Engine::Ref` to a component.
using EventData = std::any;
using EventDelegate = std::function<void(std::string_view id, const EventData& data)>;

/// The subscribers of the application's bus, and its delivery.
///
/// The list of subscribers is immutable. A change builds a new one and publishes it by
/// compare-and-swap, retrying on a list that changed meanwhile, so no change ever waits on a lock.
/// A delivery goes over the list that was current when it began: a handler that subscribes or
/// unsubscribes changes only later deliveries. A replaced list is freed once nobody can be reading
/// it any more. A handler that throws is logged with its component, and the delivery goes on; one
/// whose owner is gone is skipped.
class EventBus {
public:
    EventBus() = default;
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;
    ~EventBus();

    /// Subscribing the same member function twice calls it twice.
    template <typename T, typename Method>
        requires std::is_member_function_pointer_v<Method>
    void Subscribe(T* target, Method method) {
        Subscriber subscriber{[target, method](std::string_view id, const EventData& data) {
                                  (target->*method)(id, data);
                              },
                              target, true, KeyOf(method)};
        if constexpr (std::derived_from<T, Engine::Component>) subscriber.component = target;
        Add(std::move(subscriber));
    }

    /// The handler is called only while `owner` lives, so it may capture it.
    Engine::SubscriptionId Subscribe(const Engine::Referent* owner, EventDelegate handler);
    Engine::SubscriptionId Subscribe(EventDelegate handler) {
        return Subscribe(nullptr, std::move(handler));
    }

    /// Removes the latest subscription of this member function by `target`; none is no error.
    template <typename Method>
    void Unsubscribe(const Engine::Referent* target, Method method) {
        const Key key = KeyOf(method);
        RemoveLast([&](const Subscriber& s) { return s.owner.Get() == target && s.key == key; });
    }
    void Unsubscribe(Engine::SubscriptionId id);

    /// Calls every subscriber in subscription order, and returns when the last one has returned.
    void Invoke(std::string_view eventId, const EventData& data);

private:
    using Key = std::array<char, 2 * sizeof(void*)>;

    struct Subscriber {
        EventDelegate handler;
        Engine::Ref<const Engine::Referent> owner;
        bool owned = false;
        Key key{};
        Engine::SubscriptionId id = Engine::SubscriptionId::None;
        Engine::Ref<const Engine::Component> component;  ///< Named when the handler throws.

        bool Gone() const { return owned && !owner; }
    };

    struct Snapshot {
        std::vector<Subscriber> subscribers;
        Snapshot* nextRetired = nullptr;
    };

    /// Keeps every list that it could have read alive while it lasts.
    class Pin {
    public:
        explicit Pin(EventBus& bus);
        Pin(const Pin&) = delete;
        Pin& operator=(const Pin&) = delete;
        ~Pin();

    private:
        EventBus& bus;
    };

    template <typename Method>
    static Key KeyOf(Method method) {
        static_assert(sizeof(Method) == sizeof(Key));
        Key key;
        std::memcpy(key.data(), &method, sizeof(Key));
        return key;
    }

    void Add(Subscriber subscriber);
    void RemoveLast(const std::function<bool(const Subscriber&)>& matches);
    void Replace(const std::function<void(std::vector<Subscriber>&)>& change);
    void Retire(Snapshot* replaced);
    /// Frees the replaced lists if no one holds a pin.
    void Reclaim();
    static void Deliver(const Subscriber& subscriber, std::string_view eventId,
                        const EventData& data);

    static_assert(std::atomic<Snapshot*>::is_always_lock_free);
    static_assert(std::atomic<int>::is_always_lock_free);

    std::atomic<Snapshot*> current{nullptr};
    std::atomic<Snapshot*> retired{nullptr};
    std::atomic<int> pins{0};
    std::atomic<std::uint64_t> lastId{0};
};

}  // namespace Game
