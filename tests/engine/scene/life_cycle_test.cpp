/*
 * Steps a world frame by frame and compares the journal of its recorders with the exact order of
 * hooks expected. Recorders write to one ledger, which also fails the test by itself when a hook
 * breaks a component's life. `Journal` empties what it returns, so a bare call throws away the
 * hooks of the setup and the next comparison sees only what came after. The last test adds a
 * service that writes the phases of the frame into the same journal, which places hooks, delayed
 * calls and routines among them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/service.h"
#include "engine/scene/world.h"
#include "hook_recorder.h"
#include "support/log_capture.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

class LifeCycle : public testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step();
    }

    /// The journal since the last call.
    std::vector<std::string> Journal() { return std::exchange(ledger->journal, {}); }

    /// An object with a recorder, and a child with one whose peer is its parent's recorder, wired
    /// after the child exists.
    Recipe Pair(std::string name) {
        // `name` is captured by value because the recipe runs after `Pair` has returned. The
        // ledger is reached through the fixture, so a recipe must not outlive the test that made
        // it.
        return [this, name](Object& object) {
            auto& above = object.AddComponent<Recorder>(ledger, name);
            Object& below = object.AddChild(name + "Child", [&](Object& child) {
                child.AddComponent<Recorder>(ledger, name + "Child");
            });
            // Both peers are set after `AddChild` has returned. That they are there at `Awake`
            // shows that a child made within a recipe does not wake when its own recipe ends, but
            // when the outermost one does.
            above.peer = below.GetComponent<Recorder>();
            below.GetComponent<Recorder>()->peer = above;
        };
    }

    std::shared_ptr<Ledger> ledger = std::make_shared<Ledger>();
    LogCapture log;
    // Declared last and so destroyed first: whatever the world still logs or notes while it goes
    // finds the log and the ledger alive.
    World world;
};

TEST_F(LifeCycle, TemplatesAndScenesWakeOnceBuiltAndWired) {
    Object& made = Instantiate(Template{"Made", Pair("T")});
    EXPECT_THAT(Journal(), ElementsAre("T.Awake", "T.OnEnable", "TChild.Awake", "TChild.OnEnable"));
    EXPECT_TRUE(made.GetComponent<Recorder>()->peerSetAtAwake);
    EXPECT_TRUE(made.FindChild("TChild")->GetComponent<Recorder>()->peerSetAtAwake);

    // A scene wakes only when its whole recipe has run, its top objects in order.
    LoadedScenes().Open(
        "Level",
        [this](Object& root) {
            root.AddChild("First", Pair("S1"));
            root.AddChild("Second", Pair("S2"));
            // Replaces the peer that `Pair` set, which works only because both top objects have
            // been built by now, though neither has woken.
            root.FindChild("First")->GetComponent<Recorder>()->peer =
                root.FindChild("Second")->GetComponent<Recorder>();
        },
        SceneMode::Additive);
    EXPECT_THAT(Journal(),
                ElementsAre("S1.Awake", "S1.OnEnable", "S1Child.Awake", "S1Child.OnEnable",
                            "S2.Awake", "S2.OnEnable", "S2Child.Awake", "S2Child.OnEnable"));

    // Each kind of hook goes through all components before the next kind begins, in the order in
    // which they woke: the template first, then the scene, with a parent ahead of its child.
    world.Step();
    EXPECT_THAT(
        Journal(),
        ElementsAre("T.Start", "TChild.Start", "S1.Start", "S1Child.Start", "S2.Start",
                    "S2Child.Start", "T.Update", "TChild.Update", "S1.Update", "S1Child.Update",
                    "S2.Update", "S2Child.Update", "T.LateUpdate", "TChild.LateUpdate",
                    "S1.LateUpdate", "S1Child.LateUpdate", "S2.LateUpdate", "S2Child.LateUpdate"));
}

TEST_F(LifeCycle, SwitchingOnAndAddingRunAwakeAndOnEnableBeforeTheyReturn) {
    Object& object = CreateObject("Object", [this](Object& built) {
        built.AddComponent<Recorder>(ledger, "Disabled").SetEnabled(false);
        built.SetActive(false);
    });
    EXPECT_THAT(Journal(), IsEmpty()) << "made switched off";

    // Switching the object on wakes even its disabled component, but `OnEnable` waits until the
    // component is enabled too.
    object.SetActive(true);
    EXPECT_THAT(Journal(), ElementsAre("Disabled.Awake")) << "awake, though not enabled";

    object.AddComponent<Recorder>(ledger, "Added");
    EXPECT_THAT(Journal(), ElementsAre("Added.Awake", "Added.OnEnable"));

    object.SetActive(false);
    object.SetActive(true);
    EXPECT_THAT(Journal(), ElementsAre("Added.OnDisable", "Added.OnEnable")) << "awake only once";

    // `GetComponent` gives the recorder that was added first, which is the disabled one.
    object.GetComponent<Recorder>()->SetEnabled(true);
    EXPECT_THAT(Journal(), ElementsAre("Disabled.OnEnable"));
}

TEST_F(LifeCycle, StartComesOnceBeforeTheFirstUpdate) {
    auto& first = CreateObject("First").AddComponent<Recorder>(ledger, "First");
    first.Once(Hook::Update, [this](Recorder&) {
        // Made during Update, so it starts in the next frame.
        CreateObject("Late").AddComponent<Recorder>(ledger, "Late");
    });
    first.Once(Hook::Start, [this](Recorder&) {
        // Made during Start, so it starts in this frame, before the first Update.
        CreateObject("Early").AddComponent<Recorder>(ledger, "Early");
    });
    Journal();

    // Traced: the `Start` of First makes Early, whose `Awake` and `OnEnable` run at once and whose
    // `Start` still fits in before the updates. The `Update` of First makes Late, which also wakes
    // at once but gets neither `Start` nor an update in this frame.
    world.Step();
    EXPECT_THAT(Journal(), ElementsAre("First.Start", "Early.Awake", "Early.OnEnable",
                                       "Early.Start", "First.Update", "Late.Awake", "Late.OnEnable",
                                       "Early.Update", "First.LateUpdate", "Early.LateUpdate"));

    first.SetEnabled(false);
    first.SetEnabled(true);
    Journal();
    // Late woke a frame ago but has its `Start` only now, so it runs behind First, which was
    // switched back on in between.
    world.Step();
    // Switched back on, it takes its turn after those already running.
    EXPECT_THAT(Journal(), ElementsAre("Late.Start", "Early.Update", "First.Update", "Late.Update",
                                       "Early.LateUpdate", "First.LateUpdate", "Late.LateUpdate"));
}

TEST_F(LifeCycle, DestroyTakesEffectAtTheEndOfTheFrame) {
    Ref<Object> doomed = CreateObject("Doomed", Pair("D"));
    auto& killer = CreateObject("Killer").AddComponent<Recorder>(ledger, "Killer");
    Ref<Object> later = CreateObject(
        "Later", [this](Object& object) { object.AddComponent<Recorder>(ledger, "Later"); });
    Object& skipped = CreateObject("Skipped");
    skipped.AddComponent<Recorder>(ledger, "Skipped");
    // Gets every `Start` over with, so that the frame under test holds updates and endings alone.
    world.Step();
    // Killer stands between the two doomed objects in the running order, so one has had its
    // `Update` when the call comes and the other has not. Both keep their turns.
    killer.Once(Hook::Update, [&](Recorder&) {
        Destroy(*doomed);
        Destroy(*later);
        skipped.SetActive(false);
        EXPECT_TRUE(doomed && later);
    });
    Journal();

    // Those destroyed still run this frame, those switched off do not.
    world.Step();
    // The endings go object by object in the order of the `Destroy` calls: `OnDisable` for Doomed
    // and its child, then `OnDestroy` for both, and only then the same for Later.
    EXPECT_FALSE(doomed || later);
    EXPECT_THAT(Journal(), ElementsAre("D.Update", "DChild.Update", "Killer.Update",
                                       "Skipped.OnDisable", "Later.Update", "D.LateUpdate",
                                       "DChild.LateUpdate", "Killer.LateUpdate", "Later.LateUpdate",
                                       "D.OnDisable", "DChild.OnDisable", "D.OnDestroy",
                                       "DChild.OnDestroy", "Later.OnDisable", "Later.OnDestroy"));
}

TEST_F(LifeCycle, NeverAwakeComponentsCanBeCalledAndEndSilently) {
    Object& off = CreateObject("Off", [](Object& built) { built.SetActive(false); });
    // Added to an object that is off, the component does not wake. The ledger would report any
    // other hook as coming before `Awake`, and the empty journal at the end shows that `Awake` did
    // not come either.
    auto& sleeper = off.AddComponent<Recorder>(ledger, "Sleeper");
    Ref<Recorder> handle = sleeper;

    sleeper.SetEnabled(false);
    sleeper.SetEnabled(true);
    EXPECT_FALSE(sleeper.ActiveAndEnabled());
    EXPECT_FALSE(sleeper.InRoutine(1, [](Recorder&) {}).Running()) << "its object is off";
    bool called = false;
    sleeper.Later(0, [&](Recorder&) { called = true; });
    world.Step();
    EXPECT_TRUE(called) << "a delayed call needs no hook";

    Destroy(sleeper);
    world.Step();
    EXPECT_FALSE(handle);
    EXPECT_THAT(Journal(), IsEmpty());
}

/// Writes the phases of the frame to a journal.
class PhaseProbe final : public Service {
public:
    // Borrowed from the test; while it is null, phases pass unrecorded.
    std::vector<std::string>* journal = nullptr;

    void Run(Phase phase) override {
        // The value of the phase is the index, so the names must stand in the order of the enum
        // and cover all of it.
        constexpr const char* Names[] = {"Input",         "Tracking", "Loads",    "Interaction",
                                         "PointerEvents", "Agents",   "Triggers", "Timelines",
                                         "Media",         "Layout",   "Drawing"};
        if (journal) journal->push_back(Names[static_cast<int>(phase)]);
    }
};

TEST_F(LifeCycle, OneFrameRunsInItsOrder) {
    Use<PhaseProbe>().journal = &ledger->journal;
    auto& recorder = CreateObject("Object").AddComponent<Recorder>(ledger, "R");
    // One and a half frames: not due in the first step, when one frame has passed, but due in the
    // second, when two have. The half frame keeps rounding from deciding which.
    recorder.Later(1.5f * World::FixedFrameTime,
                   [this](Recorder&) { ledger->journal.push_back("delayed call"); });
    recorder.InRoutine(2, [this](Recorder& self) {
        ledger->journal.push_back("routine");
        Destroy(self);
    });
    // The lambda captures nothing and gets the journal as a parameter. The closure is gone once
    // this statement ends, and captures would go with it, whereas parameters are kept in the
    // coroutine's own frame.
    recorder.StartRoutine([](std::vector<std::string>* journal) -> Routine {
        co_await NextFrame();
        co_await EndOfFrame();
        journal->push_back("end-of-frame routine");
    }(&ledger->journal));
    world.Step();
    // Made between the two steps, so that the second frame has a `Start` to show: it falls after
    // the loads and before the interaction.
    CreateObject("Starter").AddComponent<Recorder>(ledger, "S");
    Journal();

    world.Step();
    EXPECT_THAT(Journal(),
                ElementsAre("Input", "Tracking", "Loads", "S.Start", "Interaction", "PointerEvents",
                            "R.Update", "S.Update", "delayed call", "routine", "Agents", "Triggers",
                            "R.LateUpdate", "S.LateUpdate", "Timelines", "Media", "Layout",
                            "Drawing", "end-of-frame routine", "R.OnDisable", "R.OnDestroy"));
    EXPECT_THAT(log.problems, IsEmpty());
}

}  // namespace
}  // namespace Testing
