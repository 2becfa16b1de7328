/*
 * Implements a TCP client for tests that run client and server on one thread. It connects while
 * the socket still blocks and only then makes it non-blocking, so later calls return at once and
 * the test can step the server in between. Ended must be called repeatedly, since it is also what
 * collects the received bytes.
 */
#include "game/networking/loopback_client.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace Testing {
namespace {

int Connected(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // Saved first, because close may overwrite errno.
        const int failure = errno;
        close(socket);
        throw std::system_error(failure, std::generic_category(), "connect");
    }
    return socket;
}

}  // namespace

LoopbackClient::LoopbackClient(int port) : socket(Connected(port)) {
    fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
}

LoopbackClient::~LoopbackClient() { Close(); }

std::size_t LoopbackClient::SendSome(std::string_view bytes) {
    // Without MSG_NOSIGNAL, sending to a peer that has closed would raise SIGPIPE and end the test
    // process.
    const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    return sent > 0 ? static_cast<std::size_t>(sent) : 0;
}

// Drains the socket until nothing more waits. A count of 0 is an orderly end, and a failure other
// than "nothing yet" is recorded as a reset.
bool LoopbackClient::Ended() {
    std::array<char, 65'536> buffer{};
    while (!ended && socket >= 0) {
        const ssize_t count = recv(socket, buffer.data(), buffer.size(), 0);
        if (count > 0) {
            received.append(buffer.data(), static_cast<std::size_t>(count));
        } else if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            break;
        } else {
            wasReset = count < 0;
            ended = true;
        }
    }
    return ended;
}

void LoopbackClient::Reset() {
    // Lingering for zero seconds makes close drop unsent data and send a reset instead of the
    // usual orderly end.
    const linger abrupt{.l_onoff = 1, .l_linger = 0};
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
    Close();
}

void LoopbackClient::Close() {
    if (socket >= 0) close(socket);
    // Makes a second Close harmless, such as the destructor's after Reset.
    socket = -1;
}

bool Accepts(int port) {
    try {
        LoopbackClient client(port);
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

}  // namespace Testing
