#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/net/byte_stream.h"

namespace Engine {

/// An accepted connection. Failures are thrown as `std::system_error`. Destroying it closes it.
class TcpStream final : public ByteStream {
public:
    struct Socket;

    /// Bounds every single read and write.
    std::chrono::milliseconds timeout{15'000};

    explicit TcpStream(std::shared_ptr<Socket> socket);
    TcpStream(const TcpStream&) = delete;
    TcpStream& operator=(const TcpStream&) = delete;
    ~TcpStream() override;

    Task<std::size_t> Read(std::span<char> buffer) override;
    Task<> Write(std::string_view bytes) override;

    /// Tells the peer that no more will come, and discards what it still sends until it ends or
    /// falls silent. Closing with bytes unread would reset the connection and lose the answer.
    Task<> Finish();

    /// Dotted decimal, without the port.
    std::string PeerAddress() const;

    /// These two are wishes: a failure is ignored.
    void SetNoDelay();
    void SetBufferSizes(int bytes);

private:
    std::shared_ptr<Socket> socket;
};

}  // namespace Engine
