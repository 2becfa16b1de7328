/*
 * Checks the order, lifetime and thread rules of the event bus. `Listener` components append what
 * they hear to one string shared with the fixture, so a single comparison shows who heard what and
 * in which order. `Raise` invokes an event and hands back the string, leaving it empty for the
 * next. Delivery runs inside `Invoke`, so no frame is needed between raising and checking.
 */
#include "game/events/event_bus.h"

#include <thread>

#include "support/world_test.h"

namespace Testing {
namespace {

using namespace Game;

/// A subscriber that writes what it hears into a shared record.
struct Listener final : Engine::Component {
    Listener(std::string name, std::string& heard) : name(std::move(name)), heard(heard) {}

    void Hear(std::string_view id, const EventData& data) {
        heard += name + ":" + std::string(id);
        // The pointer form of the cast gives null for an empty or different payload, where the
        // reference form would throw.
        if (const auto* text = std::any_cast<std::string>(&data)) heard += "=" + *text;
        heard += " ";
        // Comes after the record is written, so a hook that throws or raises another event still
        // leaves this one noted first.
        if (onHeard) onHeard();
    }

    std::string name;
    std::string& heard;
    std::function<void()> onHeard;
};

class Bus : public WorldTest {
protected:
    Listener& Make(std::string name) { return Spawn<Listener>(std::move(name), heard); }
    void Subscribe(Listener& listener) { bus.Subscribe(&listener, &Listener::Hear); }
    void Unsubscribe(Listener& listener) { bus.Unsubscribe(&listener, &Listener::Hear); }
    std::string Raise(std::string_view id, const EventData& data = {}) {
        bus.Invoke(id, data);
        return std::exchange(heard, {});
    }

    EventBus bus;
    std::string heard;
};

TEST_F(Bus, DeliversToEverySubscriptionInOrder) {
    EXPECT_EQ(Raise("Nobody"), "");
    Listener& a = Make("a");
    Listener& b = Make("b");
    Subscribe(a);
    Subscribe(b);
    // The same pair twice is kept as two subscriptions, so `a` hears each event twice.
    Subscribe(a);
    EXPECT_EQ(Raise("SceneLoaded", std::string("gallery_room")),
              "a:SceneLoaded=gallery_room b:SceneLoaded=gallery_room a:SceneLoaded=gallery_room ");

    // One removal takes out the latest equal subscription; one that is absent changes nothing.
    Unsubscribe(a);
    Unsubscribe(Make("stranger"));
    EXPECT_EQ(Raise("E"), "a:E b:E ");
    Unsubscribe(a);
    EXPECT_EQ(Raise("E"), "b:E ");
}

TEST_F(Bus, ChangesDuringADeliveryCountFromTheNextOne) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    Listener& late = Make("late");
    a.onHeard = [&] {
        Unsubscribe(b);
        Subscribe(late);
        a.onHeard = nullptr;
    };
    Subscribe(a);
    Subscribe(b);
    // `b` is removed while `a` is being served yet still hears this event, and `late` has to wait
    // for the next.
    EXPECT_EQ(Raise("E"), "a:E b:E ");
    EXPECT_EQ(Raise("E"), "a:E late:E ");
}

TEST_F(Bus, EventsRaisedByAHandlerArriveAtOnceInsideTheOuterDelivery) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    a.onHeard = [&] {
        a.onHeard = nullptr;
        bus.Invoke("Inner", {});
    };
    Subscribe(a);
    Subscribe(b);
    // The inner event reaches both listeners before the outer one gets on to `b`.
    EXPECT_EQ(Raise("Outer"), "a:Outer a:Inner b:Inner b:Outer ");
}

TEST_F(Bus, AFailingHandlerIsLoggedByNameAndTheOthersStillHear) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    a.onHeard = [] { throw std::runtime_error("broken"); };
    Subscribe(a);
    Subscribe(b);
    bus.Subscribe([](auto, const auto&) { throw std::runtime_error("also broken"); });
    EXPECT_EQ(Raise("E"), "a:E b:E ");
    EXPECT_THAT(log.problems,
                ::testing::ElementsAre("The handler of \"E\" in Listener on 'Object' threw: broken",
                                       "A handler of \"E\" threw: also broken"));
}

TEST_F(Bus, SkipsSubscribersThatAreGone) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    Subscribe(a);
    Subscribe(b);
    // Owned by the object itself, not a component; if it outlived its owner, `owned:` would appear
    // in the record.
    bus.Subscribe(&b.GetObject(),
                  [&](auto id, const auto&) { heard += "owned:" + std::string(id); });
    Engine::Destroy(b.GetObject());
    Step();
    EXPECT_EQ(Raise("E"), "a:E ");
}

TEST_F(Bus, ConcurrentChangesAreNeitherLostNorTorn) {
    constexpr int Threads = 4;
    constexpr int Each = 200;
    std::atomic<int> calls = 0;
    std::vector<std::thread> changers;
    for (int thread = 0; thread < Threads; ++thread) {
        changers.emplace_back([&] {
            std::vector<Engine::SubscriptionId> mine;
            for (int i = 0; i < Each; ++i) {
                mine.push_back(bus.Subscribe([&](auto, const auto&) { ++calls; }));
                // Half of them leave again, while others join and deliveries run.
                if (i % 2 == 1) bus.Unsubscribe(mine[i - 1]);
                bus.Invoke("Busy", {});
            }
        });
    }
    for (auto& changer : changers) changer.join();
    // Calls made during the race depend on timing, so counting starts afresh once the threads are
    // joined. Each odd `i` removed the subscription before it, leaving 100 per thread and 4 * 200
    // / 2 = 400 in all.
    calls = 0;
    bus.Invoke("Count", {});
    EXPECT_EQ(calls, Threads * Each / 2);
}

}  // namespace
}  // namespace Testing
