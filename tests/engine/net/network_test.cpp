#include "engine/net/network.h"

#include <chrono>
#include <vector>

#include "support/world_test.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class NetworkTest : public Testing::WorldTest {};

/// Waits for the sockets' next turn, then holds the main thread as a slow continuation would.
Task<> SlowContinuation(int& finished) {
    co_await Use<Network>().Pause(0ms);
    const auto until = Clock::now() + 1ms;
    while (Clock::now() < until) {
    }
    ++finished;
}

TEST_F(NetworkTest, LeavesWhatIsLeftOfAFloodToLaterFrames) {
    constexpr int Flood = 20;
    int finished = 0;
    std::vector<Task<>> tasks;
    for (int i = 0; i < Flood; ++i) tasks.push_back(SlowContinuation(finished));

    Step();
    EXPECT_GT(finished, 0);
    EXPECT_LT(finished, Flood);
    Step(Flood);
    EXPECT_EQ(finished, Flood);
}

}  // namespace
}  // namespace Engine
