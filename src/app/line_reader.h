#pragma once

#include <optional>
#include <string>

namespace Orvanta {

/// Reads standard input by lines without stalling the frame.
class LineReader {
public:
    /// The next whole line, or the unfinished last one. With `wait` it blocks until more arrives.
    std::optional<std::string> Next(bool wait = false);
    /// The input is closed and every line has been taken.
    bool Ended() const { return closed && pending.empty(); }

private:
    void Fill(bool wait);

    std::string pending;
    bool closed = false;
};

}  // namespace Orvanta
