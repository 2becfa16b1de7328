#include "game/widgets/cornered_background.h"

#include "game/widgets/rect_transform_extension.h"

namespace Game {

using namespace Engine;

namespace {

RectTransformExtension Edges(Ref<Image> piece) { return RectTransformExtension{RectOf(*piece)}; }

}  // namespace

void CorneredBackground::SetColor(Engine::Color value) {
    for (const auto& piece : {topLeft, topRight, bottomLeft, bottomRight, left, right, middle}) {
        if (piece) piece->SetColor(value);
    }
}

void CorneredBackground::SetBorder(float value) {
    border = value;
    for (const auto& column : {left, right}) {
        Edges(column).SetWidth(border);
        Edges(column).SetTop(border);
        Edges(column).SetBottom(border);
    }
    Edges(middle).SetLeft(border);
    Edges(middle).SetRight(border);
    Edges(topRight).SetY(-border);
    Edges(bottomLeft).SetX(border);
    Edges(bottomRight).SetX(-border);
    Edges(bottomRight).SetY(border);
    for (const auto& corner : {topLeft, topRight, bottomLeft, bottomRight}) {
        Edges(corner).SetWidth(border);
        Edges(corner).SetHeight(border);
    }
}

void CorneredBackground::SetRound(Ref<Image> corner, bool round) const {
    if (corner) corner->SetSprite(round ? rounderCornerSprite : nullptr);
}

}  // namespace Game
