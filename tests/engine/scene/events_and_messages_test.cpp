/*
 * Tests the two ways by which components hear of things: events, which hold a list of subscribers,
 * and messages, which are sent to an object or up through its ancestors. Listeners write what they
 * hear into one shared list, whose order shows the order of delivery. Failing receivers must end
 * up in the log without keeping the others from hearing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "engine/scene/event.h"
#include "engine/scene/message.h"
#include "engine/scene/object.h"
#include "support/world_test.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

struct Listener final : Component {
    std::vector<std::string>* heard = nullptr;
    std::string name;

    void Hear(int value) { heard->push_back(fmt::format("{} {}", name, value)); }
    // Takes the same argument as Hear so that it can be subscribed to the same event.
    void Fail(int) { throw std::runtime_error("deaf"); }
};

class Events : public WorldTest {
protected:
    Listener& Make(const std::string& name) {
        Listener& listener = CreateObject(name).AddComponent<Listener>();
        listener.heard = &heard;
        listener.name = name;
        return listener;
    }

    std::vector<std::string> heard;
    Event<int> event;
};

TEST_F(Events, ReachTheirSubscribersInOrderAndSkipThoseGone) {
    Listener& first = Make("first");
    Listener& second = Make("second");
    event.Subscribe(&first, &Listener::Hear);
    const SubscriptionId anonymous =
        event.Subscribe([this](int value) { heard.push_back(fmt::format("anonymous {}", value)); });
    event.Subscribe(&second, &Listener::Hear);
    // Subscribing twice is allowed and gives two deliveries; the one Unsubscribe below takes back
    // just one of them.
    event.Subscribe(&first, &Listener::Hear);
    event.Invoke(1);
    EXPECT_THAT(heard, ElementsAre("first 1", "anonymous 1", "second 1", "first 1"));

    heard.clear();
    event.Unsubscribe(&first, &Listener::Hear);
    event.Unsubscribe(anonymous);
    // Second never unsubscribes. Its subscription lapses because its component is gone.
    Destroy(second);
    Step();
    event.Invoke(2);
    EXPECT_THAT(heard, ElementsAre("first 2")) << "the latest of the two went";
}

TEST_F(Events, ADeliveryReachesThoseSubscribedWhenItBegan) {
    Listener& early = Make("early");
    Listener& late = Make("late");
    event.Subscribe(&early, [&](int value) {
        // Acts in the first delivery only, or the second would add yet another subscription.
        if (value != 1) return;
        event.Unsubscribe(&late, &Listener::Hear);
        event.Subscribe(&early, &Listener::Hear);
    });
    event.Subscribe(&late, &Listener::Hear);
    event.Invoke(1);
    event.Invoke(2);
    // Late was removed while 1 was under way and still hears it; early's new subscription was made
    // during 1 and first hears 2.
    EXPECT_THAT(heard, ElementsAre("late 1", "early 2"));
}

TEST_F(Events, AThrowingSubscriberIsLoggedWithItsComponentAndTheRestStillHear) {
    Listener& failing = Make("failing");
    Listener& hearing = Make("hearing");
    // Three kinds of subscriber throw: a method, a function tied to a component and a function
    // tied to none. The last has no component for the log to name.
    event.Subscribe(&failing, &Listener::Fail);
    event.Subscribe(&failing, [](int) { throw std::runtime_error("mute"); });
    event.Subscribe([](int) { throw std::runtime_error("anonymous"); });
    event.Subscribe(&hearing, &Listener::Hear);
    event.Invoke(3);
    EXPECT_THAT(heard, ElementsAre("hearing 3"));
    EXPECT_THAT(log.problems, ElementsAre("An event handler of Listener on 'failing' threw: deaf",
                                          "An event handler of Listener on 'failing' threw: mute",
                                          "An event handler threw: anonymous"));
}

TEST_F(Events, SubscribingFromManyThreadsLosesNoneAndMixesNoIds) {
    constexpr int Threads = 4;
    constexpr int Each = 200;
    // Sized before the threads start and never grown after, so each thread's reference to its own
    // list stays valid and no two threads write to the same one.
    std::vector<std::vector<SubscriptionId>> ids(Threads);
    std::atomic<int> calls = 0;
    {
        // The threads join as this vector goes out of scope, so all 4 * 200 = 800 subscriptions
        // are in place before the event is invoked.
        std::vector<std::jthread> threads;
        for (auto& own : ids) {
            threads.emplace_back([&] {
                for (int i = 0; i < Each; ++i)
                    own.push_back(event.Subscribe([&](int) { ++calls; }));
            });
        }
    }
    event.Invoke(0);
    EXPECT_EQ(calls, Threads * Each);

    // A set drops duplicates, so an id given out twice would make it smaller than 800.
    std::set<SubscriptionId> distinct;
    for (const auto& own : ids) distinct.insert(own.begin(), own.end());
    EXPECT_EQ(distinct.size(), Threads * Each);
}

/// What a laser tells the objects that it touches, and their ancestors.
struct Touched {
    virtual ~Touched() = default;
    virtual void OnTouched(const std::string& by) = 0;
};

struct Toucher final : Component, Touched {
    std::vector<std::string>* heard = nullptr;
    bool fails = false;
    void OnTouched(const std::string& by) override {
        if (fails) throw std::runtime_error("ouch");
        heard->push_back(GetObject().Name() + " by " + by);
    }
};

TEST_F(Events, MessagesGoUpTheHierarchyToEveryReceiverOnTheWay) {
    Object& top = CreateObject("Top");
    Object& middle = top.AddChild("Middle");
    Object& bottom = middle.AddChild("Bottom");
    for (Object* object : {&top, &bottom}) object->AddComponent<Toucher>().heard = &heard;
    // Its list stays null, which does no harm because it throws before using it.
    middle.AddComponent<Toucher>().fails = true;
    top.AddComponent<Toucher>().heard = &heard;
    top.GetComponent<Toucher>()->SetEnabled(false);
    // This makes Bottom inactive in the hierarchy too, and one of Top's two receivers is disabled
    // as well. All are told nonetheless.
    middle.SetActive(false);

    SendUpwards(bottom, &Touched::OnTouched, std::string("laser"));
    EXPECT_THAT(heard, ElementsAre("Bottom by laser", "Top by laser", "Top by laser"))
        << "switched off or disabled, they are told";
    EXPECT_THAT(log.problems, ElementsAre("A message of Toucher on 'Top/Middle' threw: ouch"));

    heard.clear();
    // Send does not climb: Middle throws, and Top, which would have been heard, stays silent. The
    // lone object has no receiver at all, and that is no error.
    Send(middle, &Touched::OnTouched, std::string("hand"));
    SendUpwards(CreateObject("Alone"), &Touched::OnTouched, std::string("nobody"));
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
}  // namespace Testing
