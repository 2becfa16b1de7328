/*
 * Turns rich text into one list of glyphs, then cuts that list into lines that are index ranges
 * into it. `Shape` parses, has the fonts add their glyphs, and wraps once without a limit to learn
 * the natural width. A later `Wrap` rebuilds only the lines and the height, so it can be repeated
 * with other widths on the same glyphs.
 */
#include "engine/ui/text/text_layout.h"

namespace Engine {
namespace {

/// In ems. The baseline puts capitals in the middle of their line.
constexpr float LineHeight = 1.25f, Ascent = 0.99f;
/// Lets a rectangle that was sized to a text hold it despite rounding.
constexpr float WidthSlack = 0.01f;

bool IsBlank(char32_t character) { return character == U' ' || character == U'\n'; }
bool AllowsBreakAfter(char32_t c) { return c == U' ' || c == U'-' || c == U'—'; }

}  // namespace

void TextLayout::Shape(std::string_view source, const TextStyle& style, Font* regular, Font* bold) {
    ParseRichText(source, style, text);
    glyphs.clear();
    const auto& characters = text.characters;
    for (size_t first = 0, end = 0; first < characters.size(); first = end) {
        end = first + 1;
        if (characters[first] == U'\n') {
            glyphs.push_back({.character = first});
            continue;
        }
        // A run stops at a line break or a change of style, so one call to a font covers a single
        // style.
        while (end < characters.size() && characters[end] != U'\n' &&
               text.styles[end] == text.styles[first]) {
            ++end;
        }
        Font* font = text.styles[first].bold ? bold : regular;
        if (font) font->Shape(characters, first, end - first, glyphs);
    }

    Wrap(std::numeric_limits<float>::infinity());
    naturalWidth = 0;
    for (const Line& line : lines) naturalWidth = std::max(naturalWidth, line.width);
}

void TextLayout::Wrap(float width) {
    lines.clear();
    height = 0;
    // `LineEnd` returns more than `first` on every path, which is what ends this loop.
    for (size_t first = 0; first < glyphs.size(); first = lines.back().end) {
        AddLine(first, LineEnd(first, width + WidthSlack));
    }
}

// With "ab cd", 3 units a character and a limit of 10, the pen reaches 12 at "c" and the line ends
// at 3, just after the space.
size_t TextLayout::LineEnd(size_t first, float width) const {
    size_t lastBreak = first;
    float pen = 0;
    for (size_t i = first; i < glyphs.size(); ++i) {
        const char32_t character = CharacterAt(i);
        if (character == U'\n') return i + 1;
        pen += AdvanceAt(i);
        // Blanks may hang over the edge without starting a line. A first glyph that is too wide
        // still gets its line, or wrapping would stand still.
        if (pen > width && i > first && !IsBlank(character))
            return lastBreak > first ? lastBreak : i;
        if (AllowsBreakAfter(character)) lastBreak = i + 1;
    }
    return glyphs.size();
}

void TextLayout::AddLine(size_t first, size_t end) {
    Line line{first, end};
    float pen = 0, largest = 0;
    for (size_t i = first; i < end; ++i) {
        pen += AdvanceAt(i);
        if (!IsBlank(CharacterAt(i))) line.width = pen;
        largest = std::max(largest, StyleOf(glyphs[i]).size);
    }
    // The largest style sets the whole line: at size 24 the baseline lies 23.76 below the line's
    // top, and the next line starts 30 below it.
    line.baseline = height + largest * Ascent;
    height += largest * LineHeight;
    lines.push_back(line);
}

}  // namespace Engine
