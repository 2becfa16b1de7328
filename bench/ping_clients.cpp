#include "ping_clients.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <string>
#include <string_view>

namespace Bench {
namespace {

constexpr std::string_view Request = "GET /ping HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
constexpr std::string_view Answer = "HTTP/1.1 200 ";
/// A client that waits longer has met a stalled server; it gives up, and that ping fails.
constexpr timeval Patience{.tv_sec = 5, .tv_usec = 0};

/// One request on a new connection; whether its answer was a 200.
bool Ping(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socket < 0) return false;
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &Patience, sizeof Patience);
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &Patience, sizeof Patience);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);

    std::string received;
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        send(socket, Request.data(), Request.size(), MSG_NOSIGNAL) ==
            static_cast<ssize_t>(Request.size())) {
        std::array<char, 1024> buffer;
        for (ssize_t count; (count = recv(socket, buffer.data(), buffer.size(), 0)) > 0;) {
            received.append(buffer.data(), static_cast<std::size_t>(count));
        }
    }
    close(socket);
    return received.starts_with(Answer);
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
    while (!stopping) ++(Ping(port) ? answered : failed);
    --running;
}

}  // namespace Bench
