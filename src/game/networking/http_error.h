#pragma once

#include <stdexcept>
#include <stop_token>

namespace Game::Networking {

/// A request that cannot be read. The message becomes the body of the 400 answer.
class HttpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline void ThrowIfCancelled(const std::stop_token& ct) {
    if (ct.stop_requested()) throw HttpError("The operation was cancelled");
}

}  // namespace Game::Networking
