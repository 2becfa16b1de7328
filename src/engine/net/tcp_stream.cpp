/*
 * Reads from and writes to one accepted socket inside coroutines. An operation starts a timer and
 * a socket call that report to the same completion, then waits on it. Finish is the orderly end:
 * it closes the sending side and uses Read to drain what still arrives.
 */
#include "engine/net/tcp_stream.h"

#include <array>

#include "engine/net/asio_bridge.h"

namespace Engine {

TcpStream::TcpStream(std::shared_ptr<Socket> socket) : socket(std::move(socket)) {}

TcpStream::~TcpStream() {
    std::error_code ignored;
    socket->tcp.close(ignored);
}

Task<std::size_t> TcpStream::Read(std::span<char> buffer) {
    Completion read;
    asio::steady_timer timer(socket->tcp.get_executor(), timeout);
    timer.async_wait(read.Deadline(socket));
    socket->tcp.async_read_some(asio::buffer(buffer.data(), buffer.size()), read.Handler(socket));
    co_return co_await read.Wait();
}

Task<> TcpStream::Write(std::string_view bytes) {
    // A single call may send only part of the bytes, so the rest goes round again with a fresh
    // timer. The time-out therefore bounds one partial send, not the whole text. Empty input sends
    // nothing.
    while (!bytes.empty()) {
        Completion write;
        asio::steady_timer timer(socket->tcp.get_executor(), timeout);
        timer.async_wait(write.Deadline(socket));
        socket->tcp.async_write_some(asio::buffer(bytes), write.Handler(socket));
        bytes.remove_prefix(co_await write.Wait());
    }
}

Task<> TcpStream::Finish() {
    using Clock = std::chrono::steady_clock;
    constexpr std::chrono::milliseconds Silence{1000};
    constexpr std::size_t DiscardSize = 16'384;

    // Taken before the time-out is cut, so draining may go on for the full original time while one
    // silent read ends it sooner. With the default, that is 15 seconds overall and 1 second per
    // read.
    const auto latest = Clock::now() + timeout;
    // The shorter time-out stays in force after Finish.
    timeout = std::min(timeout, Silence);
    std::array<char, DiscardSize> discarded;
    try {
        socket->tcp.shutdown(asio::socket_base::shutdown_send);
        std::size_t count = 0;
        do {
            count = co_await Read(discarded);
        } while (count > 0 && Clock::now() < latest);
    } catch (const std::system_error&) {
        // A peer that is silent or gone has finished too.
    }
}

std::string TcpStream::PeerAddress() const { return socket->peer.address().to_string(); }

void TcpStream::SetNoDelay() {
    std::error_code ignored;
    socket->tcp.set_option(asio::ip::tcp::no_delay(true), ignored);
}

void TcpStream::SetBufferSizes(int bytes) {
    std::error_code failure;
    socket->tcp.set_option(asio::socket_base::receive_buffer_size(bytes), failure);
    // The send size is left alone if the receive size was refused.
    if (!failure) socket->tcp.set_option(asio::socket_base::send_buffer_size(bytes), failure);
}

}  // namespace Engine
