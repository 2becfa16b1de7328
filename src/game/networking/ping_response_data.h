#pragma once

#include <string>

namespace Game::Networking {

struct PingResponseData {
    bool ok = true;
    std::string time;

    /// Compact, with the members in the order above.
    std::string ToJson() const;
};

}  // namespace Game::Networking
