/*
 * Shapes runs of text with HarfBuzz and draws the glyphs it names with FreeType into a shared
 * atlas. Shape asks GlyphAt for each glyph, which on first use flattens the outline, turns it into
 * a distance field and keeps the box and atlas place. HarfBuzz and FreeType both work in font
 * units here, and `emsPerUnit` converts their results to ems.
 */
#include "engine/ui/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <stdexcept>
#include <unordered_map>

#include "engine/ui/atlas.h"
#include "engine/ui/text/distance_field.h"

namespace Engine {
namespace {

constexpr float PixelsPerEm = 56;

// The release function is part of the type, so the pointer carries no deleter state. It is not
// called on null.
template <typename T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

/// Turns a glyph's curves into short straight segments, in pixels.
struct Flattener {
    float scale = 1;
    Vec2 pen{0};
    std::vector<DistanceField::Segment> segments;

    Vec2 At(const FT_Vector* point) const { return Vec2{point->x, point->y} * scale; }

    // Zero tells FreeType to go on with the outline.
    int LineTo(Vec2 to) {
        segments.push_back({pen, to});
        pen = to;
        return 0;
    }

    int CurveTo(Vec2 b, Vec2 c, Vec2 d) {
        // Enough steps to stay within about a twentieth of a pixel of the curve.
        constexpr float StepsPerRootPixel = 3.5f;
        const Vec2 a = pen;
        // Measures how far the control points are from even spacing on a line. A bend of 4 pixels
        // gives 3.5 * 2 = 7 segments, and a bend of 0 gives the one line to the end.
        const float bend = std::max(glm::length(a - 2.0f * b + c), glm::length(b - 2.0f * c + d));
        const int steps = static_cast<int>(std::ceil(StepsPerRootPixel * std::sqrt(bend)));
        for (int i = 1; i < steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps), s = 1 - t;
            LineTo(s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d);
        }
        // Ends on the given point itself instead of a computed one, so rounding opens no gap in
        // the contour.
        return LineTo(d);
    }
};

Flattener& Self(void* user) { return *static_cast<Flattener*>(user); }

constexpr FT_Outline_Funcs Flattening{
    .move_to =
        [](const FT_Vector* to, void* user) {
            // Only moves the pen. FreeType closes each contour with a last line or curve to its
            // start, as the winding count needs.
            Self(user).pen = Self(user).At(to);
            return 0;
        },
    .line_to = [](const FT_Vector* to, void* user) { return Self(user).LineTo(Self(user).At(to)); },
    .conic_to =
        [](const FT_Vector* control, const FT_Vector* to, void* user) {
            Flattener& self = Self(user);
            const Vec2 middle = self.At(control), end = self.At(to);
            // The same curve as a cubic, each control point two thirds of the way from an end to
            // the middle. On one axis, 0, 3 and 6 give controls 2 and 4.
            return self.CurveTo((self.pen + 2.0f * middle) / 3.0f, (end + 2.0f * middle) / 3.0f,
                                end);
        },
    .cubic_to =
        [](const FT_Vector* b, const FT_Vector* c, const FT_Vector* d, void* user) {
            Flattener& self = Self(user);
            return self.CurveTo(self.At(b), self.At(c), self.At(d));
        },
};

}  // namespace

// Members are destroyed in reverse order, so the face goes before the library that owns its
// memory. Keep `library` first.
struct Font::Face {
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec_, FT_Done_Face> outlines;
    Owned<hb_font_t, hb_font_destroy> shaper;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
    float emsPerUnit = 0;
    std::unordered_map<unsigned, Glyph> glyphs;
};

Font::Font(const std::filesystem::path& file, Atlas& atlas)
    : face(std::make_unique<Face>()), atlas(atlas) {
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    if (FT_Init_FreeType(&library) == 0) FT_New_Face(library, file.c_str(), 0, &outlines);
    // Both handles are owned before the check, so the throw below releases whatever was opened.
    face->library.reset(library);
    face->outlines.reset(outlines);
    if (!outlines || !FT_IS_SCALABLE(outlines)) {
        throw std::runtime_error(file.string() + " is missing or is not an outline font");
    }
    face->emsPerUnit = 1.0f / outlines->units_per_EM;

    // These two may go at the end of the constructor because HarfBuzz counts references: the font
    // keeps its face, and the face its bytes.
    const Owned<hb_blob_t, hb_blob_destroy> bytes{hb_blob_create_from_file(file.c_str())};
    const Owned<hb_face_t, hb_face_destroy> tables{hb_face_create(bytes.get(), 0)};
    // A new HarfBuzz font is scaled to its units per em, so positions come out in font units.
    face->shaper.reset(hb_font_create(tables.get()));
}

Font::~Font() = default;

void Font::Shape(std::span<const char32_t> text, size_t first, size_t count,
                 std::vector<Shaped>& result) {
    hb_buffer_t* buffer = face->buffer.get();
    hb_buffer_clear_contents(buffer);
    // Clearing the contents also resets these properties, so they are set again for each run.
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    for (size_t i = first; i < first + count; ++i) {
        // The cluster is the index in the whole text, not in the run, so `character` can index the
        // caller's text directly. A ligature of characters 4 and 5 reports 4.
        hb_buffer_add(buffer, text[i], static_cast<unsigned>(i));
    }
    hb_shape(face->shaper.get(), buffer, nullptr, 0);

    unsigned length = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &length);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    for (unsigned i = 0; i < length; ++i) {
        // After shaping, `codepoint` holds a glyph index and no longer a character.
        const Glyph& glyph = GlyphAt(infos[i].codepoint);
        const Vec2 offset = Vec2{positions[i].x_offset, positions[i].y_offset} * face->emsPerUnit;
        result.push_back({{{glyph.box.min + offset, glyph.box.max + offset}, glyph.uv},
                          static_cast<float>(positions[i].x_advance) * face->emsPerUnit,
                          infos[i].cluster});
    }
}

const Font::Glyph& Font::GlyphAt(unsigned index) {
    // The entry exists before loading, so a blank, a glyph that fails to load and one that the
    // atlas refuses all stay cached as empty and are not tried again.
    const auto [entry, isNew] = face->glyphs.try_emplace(index);
    Glyph& glyph = entry->second;
    if (!isNew || FT_Load_Glyph(face->outlines.get(), index, FT_LOAD_NO_SCALE) != 0) return glyph;

    // Unscaled outlines are in font units: at 1000 units per em the scale is 0.056, and 500 units
    // become 28 pixels.
    Flattener flattener{PixelsPerEm * face->emsPerUnit};
    if (FT_Outline_Decompose(&face->outlines->glyph->outline, &Flattening, &flattener) != 0) {
        return glyph;
    }
    const DistanceField field = DistanceField::FromOutline(flattener.segments);
    if (field.pixels.empty()) return glyph;
    if (const auto uv = atlas.Add({field.width, field.height}, field.pixels)) {
        const Vec2 corner = field.origin + Vec2{field.width, field.height};
        // The box covers the whole field with its margin, so it is larger than the visible glyph
        // by at least 8 / 56 of an em on each side.
        glyph = {{field.origin / PixelsPerEm, corner / PixelsPerEm}, *uv};
    }
    return glyph;
}

}  // namespace Engine
