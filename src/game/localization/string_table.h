#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Game {

using StringTable = std::map<std::string, std::string, std::less<>>;

/// Reads "key=value" lines, both sides trimmed. Lines that begin with "#" or hold no "=" are
/// skipped, and the last line of a key wins.
StringTable ParseStringTable(std::string_view text);

/// What shows in place of a missing text.
inline std::string Bracketed(std::string_view key) { return "[" + std::string(key) + "]"; }

}  // namespace Game
