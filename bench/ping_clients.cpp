#include "ping_clients.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>
#include <string_view>

namespace Bench {
namespace {

constexpr std::string_view Request = "GET /ping HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
constexpr std::string_view Answer = "HTTP/1.1 200 ";
/// As long as the server waits on each read of a client's: a server slower than that has stalled,
/// and the client gives up.
constexpr timeval Patience{.tv_sec = PingClients::PatienceSeconds, .tv_usec = 0};

enum class Outcome { Answered, TimedOut, Failed };

/// One request on a new connection, and how it went.
Outcome Ping(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socket < 0) return Outcome::Failed;
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &Patience, sizeof Patience);
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &Patience, sizeof Patience);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);

    std::string received;
    ssize_t count = -1;
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        send(socket, Request.data(), Request.size(), MSG_NOSIGNAL) ==
            static_cast<ssize_t>(Request.size())) {
        std::array<char, 1024> buffer;
        while ((count = recv(socket, buffer.data(), buffer.size(), 0)) > 0) {
            received.append(buffer.data(), static_cast<std::size_t>(count));
        }
    }
    // Connecting reports a wait that ran out as in progress, sending and receiving as would block.
    const bool timedOut = count < 0 && (errno == EAGAIN || errno == EINPROGRESS);
    close(socket);
    if (count == 0 && received.starts_with(Answer)) return Outcome::Answered;
    return timedOut ? Outcome::TimedOut : Outcome::Failed;
}

}  // namespace

PingClients::PingClients(int port, int count) : running(count) {
    for (int i = 0; i < count; ++i) threads.emplace_back([this, port] { Run(port); });
}

PingClients::~PingClients() {
    Stop();
    threads.clear();
}

void PingClients::Run(int port) {
    // Clients stand for other machines: they should not take the frame's processor from it.
    constexpr int Lowest = 19;
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), Lowest);
    while (!stopping) {
        const Outcome outcome = Ping(port);
        if (outcome == Outcome::Answered) ++answered;
        if (outcome == Outcome::TimedOut) ++timedOut;
        if (outcome != Outcome::Answered) ++failed;
    }
    --running;
}

}  // namespace Bench
