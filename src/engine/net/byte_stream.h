#pragma once

#include <span>
#include <string_view>

#include "engine/net/task.h"

namespace Engine {

/// Bytes to and from a peer, one operation at a time. A failure is thrown.
class ByteStream {
public:
    virtual ~ByteStream() = default;

    /// Gives the number of bytes read: at least one, or 0 once the peer has finished sending.
    virtual Task<std::size_t> Read(std::span<char> buffer) = 0;

    /// Sends all of `bytes`, which must stay alive until the task is done.
    virtual Task<> Write(std::string_view bytes) = 0;
};

}  // namespace Engine
