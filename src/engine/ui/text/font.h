#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/geometry.h"

namespace Engine {

class Atlas;

/// One face of type. Lengths are in ems.
class Font {
public:
    struct Glyph {
        Rect box;  ///< From the pen position; empty for a blank.
        Rect uv;   ///< In the atlas.
    };
    struct Shaped {
        Glyph glyph;
        float advance = 0;
        size_t character = 0;  ///< Index of the first character that it stands for.
    };

    /// Glyphs are put into `atlas`, which must outlive the font. Throws if the file is no font.
    Font(const std::filesystem::path& file, Atlas& atlas);
    ~Font();

    /// Appends the glyphs of `count` characters from `first` on, making those not yet in the atlas.
    void Shape(std::span<const char32_t> text, size_t first, size_t count,
               std::vector<Shaped>& result);

private:
    struct Face;

    const Glyph& GlyphAt(unsigned index);

    std::unique_ptr<Face> face;
    Atlas& atlas;
};

}  // namespace Engine
