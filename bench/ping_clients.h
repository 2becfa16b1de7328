#pragma once

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace Bench {

/// Clients on their own threads that ask 127.0.0.1 for "GET /ping" over and over, each on a new
/// connection, as fast as the server answers them. Each stops after its ping in hand, so the server
/// must go on answering until they have; the destructor waits for them.
class PingClients {
public:
    /// How long a client waits for the server to take its connection, its request or to answer.
    static constexpr int PatienceSeconds = 15;

    PingClients(int port, int count);
    PingClients(const PingClients&) = delete;
    PingClients& operator=(const PingClients&) = delete;
    ~PingClients();

    /// Asks each to stop once its ping in hand is over.
    void Stop() { stopping = true; }
    bool Stopped() const { return running == 0; }

    /// Pings answered with 200 so far.
    std::uint64_t Answered() const { return answered; }
    /// Connections refused, cut short, answered otherwise or not in time.
    std::uint64_t Failed() const { return failed; }
    /// Those of the failed that waited longer than the patience.
    std::uint64_t TimedOut() const { return timedOut; }

private:
    void Run(int port);

    std::atomic<bool> stopping{false};
    std::atomic<int> running{0};
    std::atomic<std::uint64_t> answered{0};
    std::atomic<std::uint64_t> failed{0};
    std::atomic<std::uint64_t> timedOut{0};
    std::vector<std::jthread> threads;
};

}  // namespace Bench
