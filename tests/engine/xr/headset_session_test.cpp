/*
 * Follows a session through its life: focus, loss of focus, a headset taken off, lost tracking,
 * refusal to start and sudden loss. Each test changes the test runtime's headset or calls one of
 * its events, steps the world, and compares the session states, the count of shown frames, the
 * device state and the log.
 */
#include "headset_test.h"

namespace Testing {
namespace {

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using HeadsetSession = HeadsetTest;

TEST_F(HeadsetSession, ReachesFocusAndEndsCleanlyWhenTheUserLeaves) {
    const HeadsetDevice& headset = Connect();
    StepUntilFocused();
    EXPECT_TRUE(State().headTracked);
    EXPECT_GT(TestXr::Shown().frames, 0);

    TestXr::RequestExit();
    Step(2);
    EXPECT_TRUE(world.QuitRequested());
    EXPECT_FALSE(headset.Lost());
    // The full list is compared in order: leaving from focus must pass back through visible and
    // synchronized before stopping, with no state skipped or repeated.
    EXPECT_THAT(
        TestXr::States(),
        ElementsAre(XR_SESSION_STATE_IDLE, XR_SESSION_STATE_READY, XR_SESSION_STATE_SYNCHRONIZED,
                    XR_SESSION_STATE_VISIBLE, XR_SESSION_STATE_FOCUSED, XR_SESSION_STATE_VISIBLE,
                    XR_SESSION_STATE_SYNCHRONIZED, XR_SESSION_STATE_STOPPING, XR_SESSION_STATE_IDLE,
                    XR_SESSION_STATE_EXITING));
    EXPECT_THAT(log.problems, IsEmpty());
}

TEST_F(HeadsetSession, GivesUpTheControllersWhileTheRuntimeHasTheFocus) {
    TestXr::Hand& right = TestXr::Headset().hands[TestXr::Right];
    right.connected = true;
    Connect();
    StepUntilFocused();
    Step();
    ASSERT_TRUE(State().controllers.right.connected);

    TestXr::Headset().focus = false;
    // The count is kept from before the steps. Losing focus takes the controllers away but must
    // not stop the picture.
    const int shown = TestXr::Shown().frames;
    Step(2);
    EXPECT_FALSE(State().controllers.right.connected);
    EXPECT_GT(TestXr::Shown().frames, shown) << "a visible session still shows its frames";

    TestXr::Headset().focus = true;
    Step(2);
    EXPECT_TRUE(State().controllers.right.connected);
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr("input goes elsewhere")));
}

TEST_F(HeadsetSession, WaitsWhileTheHeadsetIsOffAndCarriesOnWhenItIsBack) {
    const HeadsetDevice& headset = Connect();
    StepUntilFocused();

    TestXr::Headset().worn = false;
    Step(2);
    EXPECT_EQ(TestXr::States().back(), XR_SESSION_STATE_IDLE);
    // Counted only once the session is idle, so frames shown on the way there do not matter.
    const int shown = TestXr::Shown().frames;
    Step(2);
    EXPECT_EQ(TestXr::Shown().frames, shown) << "frames were drawn for nobody";
    EXPECT_FALSE(State().headTracked);

    TestXr::Headset().worn = true;
    // The last state is idle by now, so this really waits for the session to start and gain focus
    // again.
    StepUntilFocused();
    Step();
    EXPECT_GT(TestXr::Shown().frames, shown);
    EXPECT_TRUE(State().headTracked);
    EXPECT_FALSE(world.QuitRequested());
    EXPECT_FALSE(headset.Lost());
}

TEST_F(HeadsetSession, GoesOnBlindWhileTrackingIsLost) {
    Connect();
    StepUntilFocused();

    TestXr::Headset().headFlags = 0;
    Step();
    // The count is taken one step after tracking went; the two steps that follow must add nothing
    // to it.
    const int shown = TestXr::Shown().frames;
    Step(2);
    EXPECT_FALSE(State().headTracked);
    EXPECT_EQ(TestXr::Shown().frames, shown) << "a view from an unknown place was shown";
    EXPECT_THAT(log.lines, testing::Contains("Headset: tracking lost"));

    TestXr::Headset().headFlags = TestRuntime::Tracked;
    Step(2);
    EXPECT_TRUE(State().headTracked);
    EXPECT_GT(TestXr::Shown().frames, shown);
}

TEST_F(HeadsetSession, SaysPlainlyWhyThereIsNoHeadset) {
    struct Case {
        const char* name;
        void (*arrange)();
        const char* reason;
    };
    const Case cases[]{
        {"no runtime", [] { setenv("XR_RUNTIME_JSON", "/nonexistent/runtime.json", 1); },
         "no OpenXR runtime is installed"},
        {"no headset", [] { TestXr::Headset().connected = false; }, "no headset is connected"},
        {"no EGL, and no window", [] { TestXr::Headset().offersEgl = false; },
         "the OpenXR runtime needs an X display"},
    };
    for (const Case& each : cases) {
        // Each case gets a reset headset and the right runtime path again, so the previous
        // arrangement does not carry over. It must come before arrange, whose changes the reset
        // would undo. Rule breaks are checked as each round ends.
        const TestRuntime fresh;
        each.arrange();
        EXPECT_THAT([&] { Connect(); },
                    testing::ThrowsMessage<std::exception>(HasSubstr(each.reason)))
            << each.name;
    }
}

TEST_F(HeadsetSession, LetsGoOfALostSessionOrInstanceWithOneLine) {
    struct Case {
        const char* name;
        void (*lose)();
        const char* reason;
    };
    const Case cases[]{
        {"session", TestXr::LoseSession, "the OpenXR runtime dropped the session"},
        {"instance", TestXr::LoseInstance, "the OpenXR runtime is shutting down"},
    };
    for (const Case& each : cases) {
        const TestRuntime fresh;
        // The log belongs to the whole test, so the line from the session's round would otherwise
        // count against the instance's.
        log.problems.clear();
        TestXr::Headset().hands[TestXr::Left].connected = true;
        const HeadsetDevice& headset = Connect();
        StepUntilFocused();
        Step();
        ASSERT_TRUE(State().controllers.left.connected);

        each.lose();
        // Several frames pass after the loss, and the exact match below shows that the message is
        // logged once and not on every frame.
        Step(3);
        EXPECT_TRUE(headset.Lost()) << each.name;
        EXPECT_FALSE(State().headTracked) << each.name;
        EXPECT_FALSE(State().controllers.left.connected) << each.name;
        EXPECT_THAT(log.problems, ElementsAre("The headset is lost: " + std::string(each.reason)))
            << each.name;
    }
}

}  // namespace
}  // namespace Testing
