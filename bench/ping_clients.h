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
    PingClients(int port, int count);
    PingClients(const PingClients&) = delete;
    PingClients& operator=(const PingClients&) = delete;
    ~PingClients();

    /// Asks each to stop once its ping in hand is over.
    void Stop() { stopping = true; }
    bool Stopped() const { return running == 0; }

    /// Pings answered with 200 so far.
    std::uint64_t Answered() const { return answered; }
    /// Connections refused, cut short or answered otherwise.
    std::uint64_t Failed() const { return failed; }

private:
    void Run(int port);

    std::atomic<bool> stopping{false};
    std::atomic<int> running{0};
    std::atomic<std::uint64_t> answered{0};
    std::atomic<std::uint64_t> failed{0};
    std::vector<std::jthread> threads;
};

}  // namespace Bench
