#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Operations on UTF-8 text. Bytes that are not valid UTF-8 pass through unchanged.
namespace Engine {

enum class EmptyPieces { Keep, Drop };

std::vector<std::string_view> Split(std::string_view text, char separator,
                                    EmptyPieces empty = EmptyPieces::Keep);

/// Without the Unicode white space at its ends.
std::string_view Trim(std::string_view text);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// A decimal number that fills the text, with white space and a sign allowed; none if it overflows.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace Engine
