#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace Engine {

struct TextStyle {
    float size = 24;  ///< The em, in canvas units.
    float rise = 0;   ///< Above the baseline, in canvas units.
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;  ///< None leaves the colour to the label.

    bool operator==(const TextStyle&) const = default;
};

/// Characters with the markup taken out, and the style of each.
struct StyledText {
    std::vector<char32_t> characters;
    std::vector<TextStyle> styles;
};

/// Reads UTF-8 with the tags <b>, <i>, <sub>, <sup>, <color=#RRGGBB[AA]>, <size=N[%]> and <br>.
/// An unclosed tag lasts to the end, a stray closing tag is dropped, anything else in angle
/// brackets is plain text, and a byte that is not UTF-8 becomes the replacement character.
/// `result` is cleared first and keeps its capacity.
void ParseRichText(std::string_view text, const TextStyle& base, StyledText& result);

}  // namespace Engine
