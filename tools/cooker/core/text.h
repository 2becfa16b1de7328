#pragma once

#include <string_view>
#include <vector>

#include "cooker/core/mistake.h"

namespace Cooker {

std::string_view Trim(std::string_view text);

/// Letters, not bytes, of UTF-8 text.
int LetterCount(std::string_view text);

struct KeyedText {
    std::string key;
    std::string text;
    Place place;
};

/// The "key=text" lines of a file. Blank lines and "#" comments are skipped; any other line is a
/// Mistake.
std::vector<KeyedText> ReadKeyedTexts(const std::filesystem::path& file);

}  // namespace Cooker
