/*
 * Collects standard input in a buffer and cuts it into lines. Next reads at most once per call,
 * and only if no newline is buffered, so it can return none even after waiting.
 */
#include "app/line_reader.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace Orvanta {

std::optional<std::string> LineReader::Next(bool wait) {
    // An endless line is cut here, and fails as any malformed line does.
    constexpr std::size_t LongestLine = 1 << 20;
    if (!closed && pending.find('\n') == std::string::npos) Fill(wait);

    const std::size_t end = pending.find('\n');
    const bool whole = end != std::string::npos || closed || pending.size() > LongestLine;
    if (pending.empty() || !whole) return std::nullopt;
    std::string line = pending.substr(0, end);
    // The extra one drops the newline; erase stops at the end when there is none.
    pending.erase(0, line.size() + 1);
    return line;
}

void LineReader::Fill(bool wait) {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    // A signal makes poll return -1, which ends the wait with the input still open.
    if (poll(&input, 1, wait ? -1 : 0) <= 0) return;
    std::array<char, 4096> buffer;
    const ssize_t count = read(STDIN_FILENO, buffer.data(), buffer.size());
    if (count > 0) pending.append(buffer.data(), count);
    closed = count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN);
}

}  // namespace Orvanta
