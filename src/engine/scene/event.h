#pragma once

#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/system/failure.h"

namespace Engine {

/// Identifies a subscription that has no member function to be known by.
enum class SubscriptionId : std::uint64_t { None };

/// A multicast event, delivered at once and in subscription order.
///
/// The subscriber list is immutable and replaced by compare-and-swap, so a delivery reaches exactly
/// those who were subscribed when it began. A subscriber that is gone is skipped; one that throws
/// is logged, with its component if it is one, and the delivery goes on. The list changes without
/// locks, so subscriptions without an owner may come and go on any thread; owners are main-thread
/// objects.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// Subscribing the same member function twice calls it twice.
    template <typename T, typename Method>
        requires std::is_member_function_pointer_v<Method>
    void Subscribe(T* target, Method method) {
        Add({[target, method](Args... args) { (target->*method)(args...); }, target, true,
             KeyOf(method), SubscriptionId::None, AsComponent(target)});
    }

    /// The handler is called only while `owner` lives, so it may capture it.
    SubscriptionId Subscribe(const Referent* owner, Handler handler) {
        return SubscribeOwned(owner, nullptr, std::move(handler));
    }
    template <std::derived_from<Component> T>
    SubscriptionId Subscribe(const T* owner, Handler handler) {
        return SubscribeOwned(owner, owner, std::move(handler));
    }
    SubscriptionId Subscribe(Handler handler) { return Subscribe(nullptr, std::move(handler)); }

    /// Removes the latest matching subscription, if there is one.
    template <typename Method>
    void Unsubscribe(const Referent* target, Method method) {
        RemoveLast(
            [&](const Subscriber& s) { return s.owner == target && s.key == KeyOf(method); });
    }
    void Unsubscribe(SubscriptionId id) {
        if (id != SubscriptionId::None) RemoveLast([&](const Subscriber& s) { return s.id == id; });
    }

    void Invoke(Args... args) const {
        const std::shared_ptr<const List> list = subscribers.load();
        if (!list) return;
        for (const Subscriber& subscriber : *list) {
            if (subscriber.Gone()) continue;
            try {
                subscriber.handler(args...);
            } catch (...) {
                if (subscriber.component) {
                    subscriber.component->LogFailure("An event handler");
                } else {
                    LogCurrentException("An event handler");
                }
            }
        }
    }

private:
    using Key = std::array<char, 2 * sizeof(void*)>;

    struct Subscriber {
        Handler handler;
        Ref<const Referent> owner;
        bool owned = false;
        Key key{};
        SubscriptionId id = SubscriptionId::None;
        const Component* component = nullptr;  ///< Named when it throws; read while `owner` lives.

        bool Gone() const { return owned && !owner; }
    };
    using List = std::vector<Subscriber>;

    template <typename T>
    static const Component* AsComponent(const T* target) {
        if constexpr (std::derived_from<T, Component>) {
            return target;
        } else {
            return nullptr;
        }
    }

    SubscriptionId SubscribeOwned(const Referent* owner, const Component* component,
                                  Handler handler) {
        const auto id = SubscriptionId{++lastId};
        Add({std::move(handler), owner, owner != nullptr, {}, id, component});
        return id;
    }

    template <typename Method>
    static Key KeyOf(Method method) {
        static_assert(sizeof(Method) == sizeof(Key));
        Key key;
        std::memcpy(key.data(), &method, sizeof(Key));
        return key;
    }

    void Add(const Subscriber& subscriber) {
        Replace([&](List& list) {
            std::erase_if(list, [](const Subscriber& s) { return s.Gone(); });
            list.push_back(subscriber);
        });
    }

    template <typename Matches>
    void RemoveLast(Matches matches) {
        Replace([&](List& list) {
            for (auto at = list.end(); at != list.begin();) {
                if (!matches(*--at)) continue;
                list.erase(at);
                return;
            }
        });
    }

    template <typename Change>
    void Replace(Change change) {
        std::shared_ptr<const List> seen = subscribers.load();
        std::shared_ptr<List> changed;
        do {
            changed = seen ? std::make_shared<List>(*seen) : std::make_shared<List>();
            change(*changed);
        } while (!subscribers.compare_exchange_weak(seen, changed));
    }

    std::atomic<std::shared_ptr<const List>> subscribers;
    std::atomic<std::uint64_t> lastId = 0;
};

}  // namespace Engine
