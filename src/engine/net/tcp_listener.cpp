/*
 * Opens a listening IPv4 socket on the network service's io context and turns incoming connections
 * into TcpStream objects. The constructor binds and listens at once, so a taken port fails there;
 * Accept then waits for one connection per call.
 */
#include "engine/net/tcp_listener.h"

#include <algorithm>
#include <array>

#include "engine/net/asio_bridge.h"

namespace Engine {

using Tcp = asio::ip::tcp;

struct TcpListener::Acceptor {
    Tcp::acceptor tcp;
};

TcpListener::TcpListener(int port) {
    // Checked before the cast, which would wrap: 65536 would become 0 and quietly take any free
    // port.
    if (!std::in_range<std::uint16_t>(port)) {
        throw std::system_error(EINVAL, std::generic_category(), "port " + std::to_string(port));
    }
    const Tcp::endpoint anyAddress(Tcp::v4(), static_cast<std::uint16_t>(port));
    constexpr bool ReuseAddress = true;
    acceptor = std::make_shared<Acceptor>(
        Acceptor{Tcp::acceptor(Use<Network>().Sockets().io, anyAddress, ReuseAddress)});
}

TcpListener::~TcpListener() {
    // With an error code to fill, close does not throw, which a destructor must not do.
    std::error_code ignored;
    acceptor->tcp.close(ignored);
}

// Asks the socket itself, so after a request for port 0 this gives the port that was really bound.
int TcpListener::Port() const { return acceptor->tcp.local_endpoint().port(); }

Task<std::unique_ptr<TcpStream>> TcpListener::Accept() {
    // The accept fills in both the socket and the peer's address after this call has returned, so
    // they live on the heap and not on the stack.
    auto socket = std::make_shared<TcpStream::Socket>(
        TcpStream::Socket{Tcp::socket(acceptor->tcp.get_executor()), {}});
    Completion accepted;
    acceptor->tcp.async_accept(socket->tcp, socket->peer, accepted.Handler(socket));
    co_await accepted.Wait();
    co_return std::make_unique<TcpStream>(socket);
}

bool TcpListener::IsPassing(std::error_code failure) {
    // Shortages, and the troubles of one connection that Linux reports through accept.
    constexpr std::array Passing{EMFILE, ENFILE,   ENOBUFS,     ENOMEM,    ECONNABORTED, EPROTO,
                                 EPERM,  ENETDOWN, ENETUNREACH, EHOSTDOWN, EHOSTUNREACH, ETIMEDOUT};
    return std::ranges::find(Passing, failure.value()) != Passing.end();
}

}  // namespace Engine
