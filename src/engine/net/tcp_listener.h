#pragma once

#include <system_error>

#include "engine/net/tcp_stream.h"

namespace Engine {

/// Listens on every IPv4 interface until it is destroyed.
class TcpListener {
public:
    /// Port 0 takes any free one. Throws `std::system_error`, as when the port is taken.
    explicit TcpListener(int port);
    TcpListener(const TcpListener&) = delete;
    TcpListener& operator=(const TcpListener&) = delete;
    ~TcpListener();

    int Port() const;

    /// Throws `std::system_error`.
    Task<std::unique_ptr<TcpStream>> Accept();

    /// Whether a later `Accept` may succeed after this failure, such as no free descriptors.
    static bool IsPassing(std::error_code failure);

private:
    struct Acceptor;
    std::shared_ptr<Acceptor> acceptor;
};

}  // namespace Engine
