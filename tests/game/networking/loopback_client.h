#pragma once

#include <string>
#include <string_view>

namespace Testing {

/// A client on 127.0.0.1 that never blocks, so that one thread can step the server between calls.
class LoopbackClient {
public:
    /// Connected once the call returns; the server's listen queue takes it before any accept.
    explicit LoopbackClient(int port);
    LoopbackClient(const LoopbackClient&) = delete;
    LoopbackClient& operator=(const LoopbackClient&) = delete;
    ~LoopbackClient();

    /// Gives how much the socket took now, perhaps nothing.
    std::size_t SendSome(std::string_view bytes);

    /// Keeps what has arrived, and whether the server has ended the connection.
    bool Ended();

    /// Closes at once with a reset, as a vanished peer does.
    void Reset();
    void Close();

    std::string received;
    bool wasReset = false;

private:
    int socket = -1;
    bool ended = false;
};

/// Whether a connection to 127.0.0.1 at this port is taken.
bool Accepts(int port);

}  // namespace Testing
