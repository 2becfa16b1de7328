#pragma once

#include <string>
#include <string_view>

/// The text encodings of the wire.
namespace Game::Networking {

/// Bytes above 127 become "?".
std::string BytesAsAscii(std::string_view bytes);

/// Characters above 127 become one "?" each.
std::string TextAsAscii(std::string_view text);

/// Each run of bytes that is not UTF-8 becomes one replacement character: a character that
/// is cut short, or a byte that begins none.
std::string BytesAsUtf8(std::string_view bytes);

/// Escapes that are malformed or do not spell UTF-8 stay as they are, and so does "+".
std::string PercentDecoded(std::string_view ascii);

/// Control characters and line separators become "\xNN", so that the text is one line of a log.
std::string Printable(std::string_view text);

}  // namespace Game::Networking
