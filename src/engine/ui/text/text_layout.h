#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/ui/text/font.h"
#include "engine/ui/text/rich_text.h"

namespace Engine {

/// A text shaped and broken into lines, in canvas units. It keeps its memory between texts.
class TextLayout {
public:
    struct Line {
        size_t first = 0, end = 0;  ///< Into `Glyphs()`.
        float width = 0;            ///< Without trailing spaces.
        float baseline = 0;         ///< Down from the top of the text.
    };

    /// Takes a new text; `Wrap` must follow. A missing font leaves its characters out.
    void Shape(std::string_view text, const TextStyle& style, Font* regular, Font* bold);
    /// Breaks after spaces and hyphens, and inside a word that is wider than `width` by itself.
    void Wrap(float width);

    /// Of the longest line when only the text's own line breaks count.
    float NaturalWidth() const { return naturalWidth; }
    float Height() const { return height; }
    std::span<const Line> Lines() const { return lines; }
    std::span<const Font::Shaped> Glyphs() const { return glyphs; }
    const TextStyle& StyleOf(const Font::Shaped& glyph) const {
        return text.styles[glyph.character];
    }

private:
    char32_t CharacterAt(size_t glyph) const { return text.characters[glyphs[glyph].character]; }
    float AdvanceAt(size_t glyph) const {
        return glyphs[glyph].advance * StyleOf(glyphs[glyph]).size;
    }
    size_t LineEnd(size_t first, float width) const;
    void AddLine(size_t first, size_t end);

    StyledText text;
    std::vector<Font::Shaped> glyphs;
    std::vector<Line> lines;
    float naturalWidth = 0;
    float height = 0;
};

}  // namespace Engine
