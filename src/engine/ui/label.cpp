/*
 * Turns text into glyph quads in two cached steps: shaping, which depends on the text and style,
 * and wrapping, which depends on the width. Changes only mark the steps as stale, and LaidOut
 * redoes what is needed when a measure or the mesh is asked for.
 */
#include "engine/ui/label.h"

#include "engine/ui/canvas_atlases.h"

namespace Engine {
namespace {

constexpr float ItalicSlope = 0.18f;

Quad QuadOf(const Font::Glyph& glyph, const TextStyle& style, Vec2 pen) {
    const float slope = style.italic ? ItalicSlope : 0;
    const Rect box{glyph.box.min * style.size, glyph.box.max * style.size};
    // The slant is to pivot on the baseline, so a box that starts below it also starts further
    // left. With a bottom at -20 and a slope of 0.18, the shift is -3.6.
    const Vec2 origin = pen + Vec2{box.min.y * slope, style.rise};
    return {{origin + box.min, origin + box.max}, glyph.uv, box.Size().y * slope, style.color};
}

}  // namespace

void Label::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    Reshape();
}

void Label::SetFontSize(float value) {
    if (std::exchange(style.size, value) != value) Reshape();
}

void Label::SetBold(bool value) {
    if (std::exchange(style.bold, value) != value) Reshape();
}

void Label::SetWrapping(bool value) {
    // The glyphs stay shaped; LaidOut sees the new width and only wraps them again.
    Change(wrapping, value);
    FitHeight();
}

void Label::SetFitHeight(bool value) {
    fitHeight = value;
    FitHeight();
}

void Label::Reshape() {
    // The flag must fall before FitHeight, which measures the text at once.
    shaped = false;
    Invalidate();
    FitHeight();
}

void Label::FitHeight() {
    if (fitHeight) RectOf(*this).SetHeight(PreferredHeight());
}

const TextLayout& Label::LaidOut() {
    // An infinite width stands for no wrapping, and it compares equal to itself, so the cached
    // lines are kept.
    const float width = wrapping ? RectOf(*this).Width() : std::numeric_limits<float>::infinity();
    if (!shaped) {
        const auto& atlases = Use<CanvasAtlases>();
        layout.Shape(text, style, atlases.Regular(), atlases.Bold());
    }
    if (!shaped || width != wrappedAt) layout.Wrap(width);
    shaped = true;
    wrappedAt = width;
    return layout;
}

void Label::Build(const Rect& rect, GraphicMesh& mesh) {
    mesh.paint = Paint::Distance;
    mesh.texture = &Use<CanvasAtlases>().Fields();
    // An alignment of 1 puts the text at the top and 0 at the bottom. Text 40 high, centred in
    // 100, starts 30 below the top. LaidOut also refreshes `layout` for the loop below.
    const float top = rect.max.y - (rect.Size().y - LaidOut().Height()) * (1 - alignment.y);
    for (const TextLayout::Line& line : layout.Lines()) {
        Vec2 pen{rect.min.x + (rect.Size().x - line.width) * alignment.x, top - line.baseline};
        for (const auto& piece : layout.Glyphs().subspan(line.first, line.end - line.first)) {
            const TextStyle& look = layout.StyleOf(piece);
            // Glyphs without width, such as spaces, add no quad but still move the pen.
            if (piece.glyph.box.Size().x > 0) mesh.quads.push_back(QuadOf(piece.glyph, look, pen));
            pen.x += piece.advance * look.size;
        }
    }
}

}  // namespace Engine
