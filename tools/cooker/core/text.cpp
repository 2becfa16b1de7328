/*
 * Reads files of "key=text" lines into entries that remember their place, with helpers for
 * trimming and for counting UTF-8 letters.
 */
#include "cooker/core/text.h"

#include <algorithm>
#include <sstream>

#include "cooker/core/files.h"

namespace Cooker {

// The result is a view into `text`, so it must not outlive it.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) + 1 - first);
}

int LetterCount(std::string_view text) {
    // Bytes of the form 10xxxxxx continue a letter and are not counted: "č" is 0xc4 0x8d and
    // counts once.
    const auto startsLetter = [](unsigned char byte) { return (byte & 0xc0) != 0x80; };
    return static_cast<int>(std::ranges::count_if(text, startsLetter));
}

std::vector<KeyedText> ReadKeyedTexts(const Path& file) {
    std::vector<KeyedText> texts;
    std::istringstream stream{ReadFile(file)};
    Place place{file};
    for (std::string rawLine; std::getline(stream, rawLine); ++place.line) {
        const std::string_view line = Trim(rawLine);
        if (line.empty() || line.starts_with('#')) continue;
        // The first "=" splits the line, so "a=b=c" gives the key "a" and the text "b=c". An empty
        // text is accepted, an empty key is not.
        const std::size_t equals = line.find('=');
        if (equals == 0 || equals == std::string_view::npos) {
            throw Mistake{place, "expected key=text"};
        }
        texts.push_back({std::string{Trim(line.substr(0, equals))},
                         std::string{Trim(line.substr(equals + 1))}, place});
    }
    return texts;
}

}  // namespace Cooker
