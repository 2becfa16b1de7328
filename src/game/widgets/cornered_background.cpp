/*
 * Sizes and places the background's pieces from one border width, paints them in one colour and
 * swaps corner sprites. Layout goes through `Edit`, which hands a piece's rectangle to a callback
 * inside a short-lived `RectTransformExtension`, so a background may be built with some pieces
 * left unset.
 */
#include "game/widgets/cornered_background.h"

#include "game/widgets/rect_transform_extension.h"

namespace Game {

using namespace Engine;

namespace {

/// Lays out a piece that is there; a missing one is left out.
template <typename Layout>
void Edit(const Ref<Image>& piece, Layout layout) {
    if (!piece) return;
    RectTransformExtension edges{RectOf(*piece)};
    layout(edges);
}

}  // namespace

void CorneredBackground::SetColor(Engine::Color value) {
    for (const auto& piece : {topLeft, topRight, bottomLeft, bottomRight, left, right, middle}) {
        if (piece) piece->SetColor(value);
    }
}

void CorneredBackground::SetBorder(float value) {
    border = value;
    const float b = border;
    // Insetting the columns by the border at top and bottom leaves room for the corners: a border
    // of 5 keeps them 5 clear of both anchors.
    for (const auto& column : {left, right}) {
        Edit(column, [b](RectTransformExtension& edges) {
            edges.SetWidth(b);
            edges.SetTop(b);
            edges.SetBottom(b);
        });
    }
    Edit(middle, [b](RectTransformExtension& edges) {
        edges.SetLeft(b);
        edges.SetRight(b);
    });
    // The corners are shifted on the named axes alone; a coordinate not set here keeps the value
    // it had.
    Edit(topRight, [b](RectTransformExtension& edges) { edges.SetY(-b); });
    Edit(bottomLeft, [b](RectTransformExtension& edges) { edges.SetX(b); });
    Edit(bottomRight, [b](RectTransformExtension& edges) {
        edges.SetX(-b);
        edges.SetY(b);
    });
    for (const auto& corner : {topLeft, topRight, bottomLeft, bottomRight}) {
        Edit(corner, [b](RectTransformExtension& edges) {
            edges.SetWidth(b);
            edges.SetHeight(b);
        });
    }
}

void CorneredBackground::SetRound(Ref<Image> corner, bool round) const {
    // The sprite itself is the record of roundness that the getters read, so without a
    // `rounderCornerSprite` a corner set to round still reads as square.
    if (corner) corner->SetSprite(round ? rounderCornerSprite : nullptr);
}

}  // namespace Game
