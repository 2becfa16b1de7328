/*
 * Runs the handlers of sockets and timers from the frame loop, in the Loads phase and one by one,
 * until none is ready or the time slice is spent.
 */
#include "engine/net/network.h"

#include "engine/net/asio_bridge.h"

namespace Engine {

Network::Network() : context(std::make_unique<Context>()) {}

Network::~Network() = default;

Task<> Network::Pause(std::chrono::milliseconds duration) {
    Completion expired;
    asio::steady_timer timer(context->io, duration);
    timer.async_wait(expired.Handler());
    co_await expired.Wait();
}

void Network::Run(Phase phase) {
    if (phase != Phase::Loads) return;
    using Clock = std::chrono::steady_clock;
    const auto latest = Clock::now() + TimeSlice;
    // It stops whenever it runs out of work.
    context->io.restart();
    // The clock is read after a handler has run, so a slow one can overrun the slice.
    while (context->io.poll_one() > 0 && Clock::now() < latest) {
    }
}

}  // namespace Engine
