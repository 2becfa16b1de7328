/*
 * Crosses each place where component code runs with each change to the hierarchy, which makes 10 *
 * 17 = 170 tests. Build makes a small tree and arms the actor, whose chosen hook, handler, delayed
 * call or routine then makes the chosen change once. After some frames the test checks what the
 * change left, that live components still run once per frame, and that everything can be destroyed
 * with as many endings as awakenings. The recorders write each hook into one shared ledger, which
 * the final checks read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/event.h"
#include "engine/scene/find.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "hook_recorder.h"
#include "support/log_capture.h"

// Every way of changing the hierarchy, made from every place where code runs, must leave each
// component with a lawful life (the ledger checks each hook as it comes) and must not touch freed
// memory, which the sanitizer build checks.
namespace Testing {
namespace {

using namespace Engine;

// The values index the names in NameOf, so both must keep the same order. A new one also needs an
// entry in Triggers and a case in Arm.
enum class Trigger {
    Awake,
    OnEnable,
    Start,
    Update,
    LateUpdate,
    OnDisable,
    OnDestroy,
    Handler,
    DelayedCall,
    Routine
};

// Here too the order must match the names in NameOf. A new change needs an entry in Changes, a
// case in Make that carries it out and one in ExpectChangeMade that checks it.
enum class Change {
    DestroySelf,
    DestroyOwnComponent,
    DestroyParent,
    DestroyChild,
    DestroyLaterSibling,
    SwitchSelfOff,
    SwitchParentOff,
    SwitchLaterSiblingOff,
    DisableSelf,
    DisableLaterSibling,
    SwitchSelfOffAndOn,
    ReparentSelf,
    ReparentLaterSibling,
    ReparentUnderInactive,
    AddComponent,
    CreateObject,
    InstantiateTemplate
};

constexpr Trigger Triggers[] = {Trigger::Awake,     Trigger::OnEnable,   Trigger::Start,
                                Trigger::Update,    Trigger::LateUpdate, Trigger::OnDisable,
                                Trigger::OnDestroy, Trigger::Handler,    Trigger::DelayedCall,
                                Trigger::Routine};
constexpr Change Changes[] = {
    Change::DestroySelf,          Change::DestroyOwnComponent,   Change::DestroyParent,
    Change::DestroyChild,         Change::DestroyLaterSibling,   Change::SwitchSelfOff,
    Change::SwitchParentOff,      Change::SwitchLaterSiblingOff, Change::DisableSelf,
    Change::DisableLaterSibling,  Change::SwitchSelfOffAndOn,    Change::ReparentSelf,
    Change::ReparentLaterSibling, Change::ReparentUnderInactive, Change::AddComponent,
    Change::CreateObject,         Change::InstantiateTemplate};

std::string NameOf(Trigger trigger) {
    // Looked up by the enumerator's number: Trigger::Start is 2 and gives the third name. A name
    // out of place would mislabel the tests without failing any.
    constexpr const char* Names[] = {"Awake",       "OnEnable",  "Start",     "Update",
                                     "LateUpdate",  "OnDisable", "OnDestroy", "Handler",
                                     "DelayedCall", "Routine"};
    return Names[static_cast<int>(trigger)];
}

std::string NameOf(Change change) {
    constexpr const char* Names[] = {
        "DestroySelf",          "DestroyOwnComponent",   "DestroyParent",
        "DestroyChild",         "DestroyLaterSibling",   "SwitchSelfOff",
        "SwitchParentOff",      "SwitchLaterSiblingOff", "DisableSelf",
        "DisableLaterSibling",  "SwitchSelfOffAndOn",    "ReparentSelf",
        "ReparentLaterSibling", "ReparentUnderInactive", "AddComponent",
        "CreateObject",         "InstantiateTemplate"};
    return Names[static_cast<int>(change)];
}

// One instance serves one pair of trigger and change. The test body drives it in a fixed order:
// Build, frames, checks, then DestroyEverything.
class ChangesInHooks : public testing::TestWithParam<std::tuple<Trigger, Change>> {
protected:
    // Update order is Elsewhere, Parent, Actor, Child, Sibling, so the sibling has not run yet
    // when the actor acts.
    void Build() {
        elsewhere = CreateObject("Elsewhere", RecorderOn("Elsewhere"));
        // Elsewhere updates before the actor, so the Handler trigger runs inside another
        // component's Update, before the actor's own Update of that frame.
        elsewhere->GetComponent<Recorder>()->Once(Hook::Update,
                                                  [this](Recorder&) { ping.Invoke(); });
        off = CreateObject("Off", [this](Object& object) {
            RecorderOn("Off")(object);
            // Switched off within its own recipe, so that its recorder never wakes. The test
            // relies on this at its end, and ReparentUnderInactive needs an inactive parent to
            // move the actor under.
            object.SetActive(false);
        });
        CreateObject("Parent", [this](Object& a) {
            // The references are filled from inside the recipes because Make follows them even
            // when the trigger is Awake. Filled only after the outer CreateObject had returned,
            // they could still be empty when the first hooks run.
            parent = a;
            a.AddComponent<Recorder>(ledger, "Parent");
            actor = a.AddChild("Actor", [this](Object& b) {
                Arm(b.AddComponent<Recorder>(ledger, "Actor"));
                child = b.AddChild("Child", RecorderOn("Child"));
            });
            sibling = a.AddChild("Sibling", RecorderOn("Sibling"));
        });
    }

    // Captures the name by value, since the recipe may run after the caller's argument is gone.
    Recipe RecorderOn(std::string name) {
        return [this, name](Object& object) { object.AddComponent<Recorder>(ledger, name); };
    }

    // Called from the actor's recipe, before its first hook, or the Awake trigger would be missed.
    // Plain hooks are armed directly; the last three triggers need a subscription or an earlier
    // hook to set them going.
    void Arm(Recorder& recorder) {
        const auto act = [this](Recorder& self) {
            // Set before the change is made, because the change may end this very component or run
            // further hooks at once.
            acted = true;
            Make(self);
        };
        switch (trigger) {
        case Trigger::Awake: recorder.Once(Hook::Awake, act); break;
        case Trigger::OnEnable: recorder.Once(Hook::OnEnable, act); break;
        case Trigger::Start: recorder.Once(Hook::Start, act); break;
        case Trigger::Update: recorder.Once(Hook::Update, act); break;
        case Trigger::LateUpdate: recorder.Once(Hook::LateUpdate, act); break;
        case Trigger::OnDisable: recorder.Once(Hook::OnDisable, act); break;
        case Trigger::OnDestroy: recorder.Once(Hook::OnDestroy, act); break;
        case Trigger::Handler:
            // The subscription belongs to the recorder, which is what lets the handler hold a
            // plain reference to it: subscribers that are gone are skipped.
            ping.Subscribe(&recorder, [this, &recorder, act] {
                if (!acted) act(recorder);
            });
            break;
        case Trigger::DelayedCall:
            // Awake only sets the timer; the change itself comes from the delayed call. The delay
            // must run out within the six frames that pass before the test looks at acted.
            recorder.Once(Hook::Awake, [act](Recorder& self) { self.Later(0.05f, act); });
            break;
        case Trigger::Routine:
            recorder.Once(Hook::Start, [act](Recorder& self) { self.InRoutine(1, act); });
            break;
        }
    }

    // Follows the references without checking them, so it must run while the whole tree still
    // stands. That holds because each trigger fires it once and nothing else removes parts of the
    // tree beforehand.
    void Make(Recorder& self) {
        switch (change) {
        case Change::DestroySelf: Destroy(*actor); break;
        case Change::DestroyOwnComponent: Destroy(self); break;
        case Change::DestroyParent: Destroy(*parent); break;
        case Change::DestroyChild: Destroy(*child); break;
        case Change::DestroyLaterSibling: Destroy(*sibling); break;
        case Change::SwitchSelfOff: actor->SetActive(false); break;
        case Change::SwitchParentOff: parent->SetActive(false); break;
        case Change::SwitchLaterSiblingOff: sibling->SetActive(false); break;
        case Change::DisableSelf: self.SetEnabled(false); break;
        case Change::DisableLaterSibling:
            sibling->GetComponent<Recorder>()->SetEnabled(false);
            break;
        case Change::SwitchSelfOffAndOn:
            // Both switches happen inside the same hook, so the actor is disabled and enabled
            // again before the code that called the hook gets control back.
            actor->SetActive(false);
            actor->SetActive(true);
            break;
        case Change::ReparentSelf: actor->SetParent(elsewhere.Get()); break;
        // Moves the sibling below the actor's child, so an object that comes later in the update
        // order changes its depth and its place while that order may be in use.
        case Change::ReparentLaterSibling: sibling->SetParent(child.Get()); break;
        case Change::ReparentUnderInactive: actor->SetParent(off.Get()); break;
        case Change::AddComponent: actor->AddComponent<Recorder>(ledger, "Added"); break;
        case Change::CreateObject: Engine::CreateObject("Created", RecorderOn("Created")); break;
        case Change::InstantiateTemplate:
            Instantiate(Template{"Made", [this](Object& made) {
                                     made.AddComponent<Recorder>(ledger, "Made");
                                     made.AddChild("MadeChild", RecorderOn("MadeChild"));
                                 }});
            break;
        }
    }

    /// What the change leaves, once it has been made and the frame has ended.
    void ExpectChangeMade() {
        // Gives 0 for an object that is gone as well as for one without components, so the caller
        // need not test the reference first.
        const auto recorders = [](const Ref<Object>& object) {
            return object ? object->Components().size() : 0;
        };
        Object& top = LoadedScenes().Active().Root();
        switch (change) {
        case Change::DestroySelf: EXPECT_FALSE(actor); break;
        case Change::DestroyOwnComponent: EXPECT_EQ(recorders(actor), 0); break;
        // The whole subtree must go with the parent: a single surviving reference makes the
        // expression true and fails the check.
        case Change::DestroyParent: EXPECT_FALSE(parent || actor || child || sibling); break;
        case Change::DestroyChild: EXPECT_TRUE(actor && !child); break;
        case Change::DestroyLaterSibling: EXPECT_FALSE(sibling); break;
        case Change::SwitchSelfOff: EXPECT_FALSE(actor->ActiveSelf()); break;
        // Asks for the state in the hierarchy, because switching the parent off reaches the actor
        // by inheritance and leaves its own switch alone.
        case Change::SwitchParentOff: EXPECT_FALSE(actor->ActiveInHierarchy()); break;
        case Change::SwitchLaterSiblingOff: EXPECT_FALSE(sibling->ActiveSelf()); break;
        case Change::DisableSelf: EXPECT_FALSE(actor->GetComponent<Recorder>()->Enabled()); break;
        case Change::DisableLaterSibling:
            EXPECT_FALSE(sibling->GetComponent<Recorder>()->ActiveAndEnabled());
            break;
        case Change::SwitchSelfOffAndOn: EXPECT_TRUE(actor->ActiveInHierarchy()); break;
        case Change::ReparentSelf: EXPECT_EQ(actor->Parent(), elsewhere.Get()); break;
        case Change::ReparentLaterSibling: EXPECT_EQ(sibling->Parent(), child.Get()); break;
        case Change::ReparentUnderInactive:
            EXPECT_FALSE(actor->GetComponent<Recorder>()->ActiveAndEnabled());
            break;
        // Two: the recorder from Build and the one named Added.
        case Change::AddComponent: EXPECT_EQ(recorders(actor), 2); break;
        case Change::CreateObject: EXPECT_TRUE(top.FindChild("Created")); break;
        // MadeChild is not a top object but sits under Made, so finding it shows that the
        // template's children were made as well.
        case Change::InstantiateTemplate: EXPECT_TRUE(top.FindChild("MadeChild")); break;
        }
    }

    /// Every component that is live now gets each per-frame hook exactly once in the next frame.
    void ExpectLiveOnesRunOnce() {
        // Keeps copies of the lives from before the step, keyed by recorder name. Names must
        // therefore be unique among live recorders, or one would overwrite another.
        std::map<std::string, Ledger::Life> before;
        for (Recorder* recorder : FindAll<Recorder>(Include::Inactive)) {
            if (recorder->ActiveAndEnabled())
                before[recorder->Name()] = ledger->Of(recorder->Name());
        }
        world.Step();
        for (const auto& [who, then] : before) {
            const Ledger::Life now = ledger->Of(who);
            EXPECT_EQ(now[Hook::Update] - then[Hook::Update], 1) << who;
            EXPECT_EQ(now[Hook::LateUpdate] - then[Hook::LateUpdate], 1) << who;
        }
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step();
    }

    void DestroyEverything() {
        // One round may not be enough: with the OnDestroy trigger the actor acts during its own
        // ending and may create new objects, which the next round removes.
        for (int round = 0; round < 3; ++round) {
            for (const auto& top : LoadedScenes().Active().Root().Children()) Destroy(*top);
            world.Step();
        }
        EXPECT_THAT(LoadedScenes().Active().Root().Children(), testing::IsEmpty());
    }

    const Trigger trigger = std::get<0>(GetParam());
    const Change change = std::get<1>(GetParam());
    // Ledger and log are declared before the world and so are destroyed after it. Hooks and
    // messages that come while the world ends still find them.
    std::shared_ptr<Ledger> ledger = std::make_shared<Ledger>();
    LogCapture log;
    World world;
    Event<> ping;
    Ref<Object> elsewhere, off, parent, actor, child, sibling;
    bool acted = false;
};

TEST_P(ChangesInHooks, LeaveEveryLifeLawful) {
    Build();
    Frames(4);
    // Nothing has disabled the actor so far, so this trigger has to be set off by hand. The change
    // has not been made yet, and the actor and its recorder are still there to be followed.
    if (trigger == Trigger::OnDisable) actor->GetComponent<Recorder>()->SetEnabled(false);
    Frames(2);
    // With OnDestroy the actor acts only in DestroyEverything below, so acted is checked again
    // after that, for every trigger.
    if (trigger != Trigger::OnDestroy) {
        EXPECT_TRUE(acted);
        ExpectChangeMade();
    }

    ExpectLiveOnesRunOnce();
    DestroyEverything();
    EXPECT_TRUE(acted);

    for (const auto& [who, life] : ledger->lives) {
        // Holds for components that never woke too: they count 0 awakenings and must then count 0
        // endings.
        EXPECT_EQ(life[Hook::OnDestroy], life[Hook::Awake]) << who << " woke but did not end";
    }
    EXPECT_EQ(ledger->Of("Off")[Hook::Awake], 0) << "it was never switched on";
    EXPECT_THAT(log.problems, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryPlace, ChangesInHooks,
                         testing::Combine(testing::ValuesIn(Triggers), testing::ValuesIn(Changes)),
                         [](const testing::TestParamInfo<ChangesInHooks::ParamType>& info) {
                             return NameOf(std::get<0>(info.param)) + "_" +
                                    NameOf(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace Testing
