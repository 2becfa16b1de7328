#pragma once

// For this folder's sources only: asio is slow to compile.
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>

#include "engine/net/network.h"
#include "engine/net/tcp_stream.h"

namespace Engine {

struct Network::Context {
    asio::io_context io{1};
};

struct TcpStream::Socket {
    asio::ip::tcp::socket tcp;
    asio::ip::tcp::endpoint peer;
};

/// Lets a task wait for one asio operation. The task may be destroyed while it waits.
class Completion {
public:
    Completion() = default;
    Completion(const Completion&) = delete;
    Completion& operator=(const Completion&) = delete;
    ~Completion() { state->waiter = nullptr; }

    /// The handler for the operation. It keeps `used` alive for as long as asio refers to it.
    auto Handler(std::shared_ptr<void> used = nullptr) {
        return [state = state, used](std::error_code error, std::size_t size = 0) {
            state->error = error;
            state->size = size;
            if (state->waiter) std::exchange(state->waiter, nullptr).resume();
        };
    }

    /// A handler for a timer: if that expires first, the operation on `socket` fails as timed out.
    auto Deadline(std::shared_ptr<TcpStream::Socket> socket) {
        return [state = state, socket](std::error_code error) {
            if (error || !state->waiter) return;
            state->late = true;
            socket->tcp.cancel(error);
        };
    }

    /// Gives the bytes transferred, 0 at the end of a stream; throws any other failure.
    auto Wait() {
        struct Awaiter : std::suspend_always {
            State* state;

            void await_suspend(std::coroutine_handle<> task) const { state->waiter = task; }
            std::size_t await_resume() const {
                if (!state->error || state->error == asio::error::eof) return state->size;
                throw std::system_error(state->late ? ETIMEDOUT : state->error.value(),
                                        std::generic_category());
            }
        };
        return Awaiter{{}, state.get()};
    }

private:
    struct State {
        std::coroutine_handle<> waiter;
        std::error_code error;
        std::size_t size = 0;
        bool late = false;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace Engine
