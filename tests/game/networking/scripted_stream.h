#pragma once

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>

#include "engine/net/byte_stream.h"

namespace Testing {

/// A peer that sends the given pieces one read at a time, then finishes, and keeps what it is sent.
class ScriptedStream final : public Engine::ByteStream {
public:
    explicit ScriptedStream(std::deque<std::string> pieces) : pieces(std::move(pieces)) {}

    int reads = 0;
    std::string written;

    Engine::Task<std::size_t> Read(std::span<char> buffer) override {
        ++reads;
        if (pieces.empty()) co_return 0;
        std::string& piece = pieces.front();
        const std::size_t count = std::min(buffer.size(), piece.size());
        std::copy_n(piece.begin(), count, buffer.begin());
        piece.erase(0, count);
        if (piece.empty()) pieces.pop_front();
        co_return count;
    }

    Engine::Task<> Write(std::string_view bytes) override {
        written += bytes;
        co_return;
    }

private:
    std::deque<std::string> pieces;
};

/// The result of a task that never had to wait, as it cannot with a scripted stream.
template <typename T>
T Finished(Engine::Task<T> task) {
    if (!task.Done()) throw std::logic_error("The task waits");
    return task.Result();
}

}  // namespace Testing
