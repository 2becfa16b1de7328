/*
 * Checks that an exception thrown by a component's hook, a delayed call or a service is logged
 * with its source and does not stop the frame. Recorders count the hooks that still run
 * afterwards, both on the component that threw and on one that had no part in it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/service.h"
#include "engine/scene/world.h"
#include "hook_recorder.h"
#include "support/log_capture.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::Contains;

struct Faulty final : Service {
    void Run(Phase phase) override {
        if (phase == Phase::Media) throw std::runtime_error("no sound");
    }
};

TEST(Failures, AnExceptionLeavingAHookIsLoggedWithItsComponentAndTheFrameGoesOn) {
    constexpr Hook Hooks[] = {Hook::Awake,      Hook::OnEnable,  Hook::Start,    Hook::Update,
                              Hook::LateUpdate, Hook::OnDisable, Hook::OnDestroy};
    // Each hook gets its own log, world and ledger, so that counts and messages do not carry over.
    for (const Hook hook : Hooks) {
        SCOPED_TRACE(NameOf(hook));
        const auto ledger = std::make_shared<Ledger>();
        LogCapture log;
        World world;
        auto& bystander = CreateObject("Bystander").AddComponent<Recorder>(ledger, "Bystander");
        Object& object = CreateObject("Thrower", [&](Object& built) {
            // Armed inside the recipe, because a hook set after CreateObject returned would come
            // too late for Awake.
            built.AddComponent<Recorder>(ledger, "Thrower").Once(hook, [](Recorder&) {
                throw std::runtime_error("broken");
            });
        });
        auto& thrower = *object.GetComponent<Recorder>();
        thrower.Later(0, [](Recorder&) { throw std::logic_error("too late"); });
        world.Step();
        // Off and on again brings OnDisable and a second OnEnable, then the destruction brings
        // OnDestroy. Together with the step before, every hook in the list gets its turn.
        thrower.SetEnabled(false);
        thrower.SetEnabled(true);
        Destroy(object);
        world.Step();
        world.Step();

        EXPECT_THAT(log.problems,
                    testing::UnorderedElementsAre(
                        fmt::format("{} of Recorder on 'Thrower' threw: broken", NameOf(hook)),
                        "A delayed call of Recorder on 'Thrower' threw: too late"));
        const Ledger::Life thrown = ledger->Of("Thrower");
        for (const Hook later : Hooks) EXPECT_GT(thrown[later], 0) << NameOf(later) << " still ran";
        // One update for each of the three steps, so no frame was cut short for the others.
        EXPECT_EQ(ledger->Of("Bystander")[Hook::Update], 3);
        EXPECT_TRUE(bystander.ActiveAndEnabled());
    }
}

TEST(Failures, AServiceThatThrowsIsLoggedByNameAndTheFrameGoesOn) {
    const auto ledger = std::make_shared<Ledger>();
    LogCapture log;
    World world;
    Use<Faulty>();
    CreateObject("Object").AddComponent<Recorder>(ledger, "Late");
    world.Step();
    world.Step();
    // Contains leaves open how often the message is logged, since the service throws in both
    // frames. The text holds the full type name and changes with the struct's name or namespace.
    EXPECT_THAT(log.problems, Contains("Testing::(anonymous namespace)::Faulty threw: no sound"));
    EXPECT_EQ(ledger->Of("Late")[Hook::LateUpdate], 2);
}

}  // namespace
}  // namespace Testing
