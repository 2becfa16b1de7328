/*
 * Runs coroutines on a component and compares the list of frames in which they went on. `Update`
 * and the routines write to the same list, `Update` with 100 added, so one list shows both the
 * frame and the order within it: 101 then 1 means that the routine ran after `Update` in frame 1.
 * A local with a counting destructor shows when a coroutine's frame has been freed. `StartRoutine`
 * runs the body up to its first wait before it returns, unless the object is off.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/system/time.h"
#include "support/world_test.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// Counts the frames of a routine in which a local lived, so that its end can be seen.
struct Witness {
    int* ended;
    ~Witness() { ++*ended; }
};

struct Runner final : Component {
    std::vector<std::uint64_t> resumed;  ///< The frames in which a routine went on.
    int ended = 0;
    RoutineHandle busy;

    Routine EveryFrame() {
        // The loop has no end, so this local is destroyed only when the coroutine itself is, and
        // `ended` then counts routines that were stopped and freed.
        const Witness witness{&ended};
        for (;;) {
            resumed.push_back(Time::Frame());
            co_await NextFrame();
        }
    }
    Routine AfterSeconds(float seconds) {
        co_await Seconds(seconds);
        resumed.push_back(Time::Frame());
    }
    Routine AtOnce() {
        resumed.push_back(Time::Frame());
        co_return;
    }
    // `busy` must hold this routine's own handle before the first frame. `Stop` does not cut off
    // the code that is running: the frame is still noted, and the next wait is the last thing
    // reached. A 0 at the end of the list would show that it went on.
    Routine StoppingItself() {
        co_await NextFrame();
        busy.Stop();
        resumed.push_back(Time::Frame());
        co_await NextFrame();
        resumed.push_back(0);
    }
    Routine AtEndsOfFrames() {
        co_await EndOfFrame();
        resumed.push_back(Time::Frame());
        co_await EndOfFrame();
        resumed.push_back(Time::Frame());
    }
    Routine Failing() {
        co_await NextFrame();
        throw std::runtime_error("derailed");
    }
    // The first routine is over before `StartRoutine` returns, the second goes on, so `busy` reads
    // as running only after the wait.
    Routine Starting() {
        busy = StartRoutine(AtOnce());
        co_await NextFrame();
        busy = StartRoutine(EveryFrame());
    }

    bool startEndsOfFrames = false;

    void Update() override {
        resumed.push_back(100 + Time::Frame());
        // The flag is cleared as it is read, so a single `Update` starts the routine, from inside
        // a frame.
        if (std::exchange(startEndsOfFrames, false)) StartRoutine(AtEndsOfFrames());
    }
};

class Routines : public WorldTest {
protected:
    Runner& runner = Spawn<Runner>();
};

TEST_F(Routines, RunAtOnceToTheirFirstWaitThenAtMostOnceAFrame) {
    // Frame 0 is the time before any step, so the first entry comes from the start itself.
    const RoutineHandle handle = runner.StartRoutine(runner.EveryFrame());
    EXPECT_THAT(runner.resumed, ElementsAre(0));
    EXPECT_TRUE(handle.Running());
    Step(2);
    EXPECT_THAT(runner.resumed, ElementsAre(0, 101, 1, 102, 2)) << "after Update";

    runner.resumed.clear();
    runner.StartRoutine(runner.AfterSeconds(0.03f));
    runner.StartRoutine(runner.AfterSeconds(0));
    // In frame 3 the endless routine and the wait of 0 seconds both go on. The wait of 0.03
    // seconds is not over after two steps and ends in the third, which gives frame 5 its second
    // entry.
    Step(3);
    EXPECT_THAT(runner.resumed, ElementsAre(103, 3, 3, 104, 4, 105, 5, 5))
        << "a wait of nothing still waits for the next frame";
}

TEST_F(Routines, OneThatEndsBeforeItsFirstWaitReadsAsNotRunning) {
    for (int i = 0; i < 3; ++i) {
        // The busy guard of a component that starts a routine only if the last one is over.
        if (!runner.busy.Running()) runner.busy = runner.StartRoutine(runner.AtOnce());
    }
    EXPECT_THAT(runner.resumed, ElementsAre(0, 0, 0));
    EXPECT_FALSE(RoutineHandle().Running());
}

TEST_F(Routines, StopFromInsideThemselvesOrFromOutside) {
    runner.busy = runner.StartRoutine(runner.StoppingItself());
    RoutineHandle counting = runner.StartRoutine(runner.EveryFrame());
    Step();
    EXPECT_FALSE(runner.busy.Running());
    counting.Stop();
    EXPECT_FALSE(counting.Running());
    Step(2);
    // Traced: 0 is the start of the counting routine. In frame 1 come `Update`, the routine that
    // stops itself and the counting one; after that only `Update` is left.
    EXPECT_THAT(runner.resumed, ElementsAre(0, 101, 1, 1, 102, 103)) << "never past the wait";
    EXPECT_EQ(runner.ended, 1) << "stopped routines are freed";

    runner.StartRoutine(runner.Starting());
    Step(2);
    EXPECT_TRUE(runner.busy.Running()) << "a routine may start others";
}

TEST_F(Routines, StopWhenTheirObjectIsSwitchedOffAndDieWithTheirComponent) {
    const RoutineHandle counting = runner.StartRoutine(runner.EveryFrame());
    runner.GetObject().SetActive(false);
    EXPECT_FALSE(counting.Running());
    EXPECT_FALSE(runner.StartRoutine(runner.EveryFrame()).Running()) << "nor start while it is off";
    runner.GetObject().SetActive(true);
    Step(2);
    // There is a single 0, so the routine refused while the object was off did not even run to its
    // first wait.
    EXPECT_THAT(runner.resumed, ElementsAre(0, 101, 102)) << "switching on does not revive it";

    runner.SetEnabled(false);
    const RoutineHandle last = runner.StartRoutine(runner.EveryFrame());
    Destroy(runner);
    Step();
    EXPECT_FALSE(last.Running());
    EXPECT_THAT(log.problems, IsEmpty());
}

TEST_F(Routines, WaitForTheEndOfAFrameAndLogWhatTheyThrow) {
    runner.startEndsOfFrames = true;
    runner.StartRoutine(runner.Failing());
    Step(2);
    EXPECT_THAT(runner.resumed, ElementsAre(101, 1, 102, 2))
        << "started in a frame, it goes on at that frame's end, and then at the next one's";
    // The exception ends in the log instead of leaving `Step`, and the other routine still goes on
    // in both frames.
    EXPECT_THAT(log.problems, ElementsAre("A routine of Runner on 'Object' threw: derailed"));
}

}  // namespace
}  // namespace Testing
