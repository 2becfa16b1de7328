/*
 * Tests calls that a component asks to receive later: when they come, in what order, how they are
 * cancelled and what ends them. A bell notes each call with its frame number, so the expected
 * strings fix both order and time.
 */
#include <fmt/core.h>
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

struct Bell final : Component {
    std::vector<std::string>* heard = nullptr;

    void Ring() { Note("ring"); }
    void Chime() { Note("chime"); }
    void Echo() {
        Note("echo");
        // Asked for while delayed calls are being run. Even with no delay it must not join the
        // current round.
        CallLater(&Bell::Ring, 0);
    }

private:
    void Note(const char* what) { heard->push_back(fmt::format("{}@{}", what, Time::Frame())); }
};

class DelayedCalls : public WorldTest {
protected:
    std::vector<std::string> heard;
    // Declared after heard, whose address it hands to the bell, so the list is ready first.
    Bell& bell = [this]() -> Bell& {
        Bell& made = Spawn<Bell>();
        made.heard = &heard;
        return made;
    }();
};

TEST_F(DelayedCalls, ComeOnceDueInGameTimeEarliestFirst) {
    // Frames are 1/72 s, about 0.0139.
    bell.CallLater(&Bell::Ring, 0.02f);
    bell.CallLater(&Bell::Chime, 0.015f);
    bell.CallLater(&Bell::Echo, 0.05f);
    // Each step now adds 1/144 s, about 0.0069, of game time. The delay of 0.015 takes 2.2 steps
    // and 0.02 takes 2.9, so both come in frame 3; 0.05 takes 7.2 and comes in frame 8.
    Time::SetScale(0.5f);
    Step(8);
    EXPECT_THAT(heard, ElementsAre("chime@3", "ring@3", "echo@8"));
    EXPECT_TRUE(bell.CallPending(&Bell::Ring)) << "one made by a call waits for the next frame";
    Step();
    EXPECT_THAT(heard, ElementsAre("chime@3", "ring@3", "echo@8", "ring@9"));
    EXPECT_FALSE(bell.CallPending(&Bell::Ring));
}

TEST_F(DelayedCalls, CanBeCancelledByNameOrAll) {
    bell.CallLater(&Bell::Ring, 0);
    bell.CallLater(&Bell::Ring, 0.1f);
    bell.CallLater(&Bell::Chime, 0);
    EXPECT_TRUE(bell.CallPending(&Bell::Ring));
    // Cancels both pending rings, the immediate one and the delayed one, and leaves the chime.
    bell.CancelCall(&Bell::Ring);
    EXPECT_FALSE(bell.CallPending(&Bell::Ring));
    EXPECT_TRUE(bell.CallPending(&Bell::Chime));
    Step();
    EXPECT_THAT(heard, ElementsAre("chime@1"));

    bell.CallLater(&Bell::Ring, 0);
    bell.CallLater(&Bell::Chime, 0);
    bell.CancelCalls();
    Step(10);
    EXPECT_THAT(heard, ElementsAre("chime@1"));
}

TEST_F(DelayedCalls, SurviveDisablingAndDieWithTheirComponent) {
    bell.CallLater(&Bell::Ring, 0);
    bell.CallLater(&Bell::Chime, 0.1f);
    bell.SetEnabled(false);
    bell.GetObject().SetActive(false);
    Step();
    EXPECT_THAT(heard, ElementsAre("ring@1"));

    Destroy(bell);
    // The chime would have been due after 7.2 frames, so these ten steps go well past it.
    Step(10);
    EXPECT_THAT(heard, ElementsAre("ring@1"));
    EXPECT_THAT(log.problems, IsEmpty());
}

}  // namespace
}  // namespace Testing
